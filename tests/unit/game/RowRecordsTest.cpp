#include "game/tables/AccountTableData.h"
#include "game/tables/ContentData.h"
#include "game/tables/CsvReader.h"
#include "game/tables/EndingTableData.h"
#include "game/tables/InkVariableData.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/PostTableData.h"
#include "game/tables/TableError.h"
#include "game/tables/TodoListTableData.h"
#include "game/tables/TriggerTableData.h"

#include <gtest/gtest.h>

#include <string>

using namespace game;

namespace {

// T picks the record type, and name is the table name quoted in error messages.
template <class T>
Table<T> Read(const std::string& name, const std::string& body) {
    return CSVReader<T>::CreateTable({name, "header\r\n" + body});
}

// Cells 5 to 16 are four vote options of three cells each: OptionID, OptionTID, Result. The second
// and fourth have id 0 and nothing after it. Cells 17 to 19 are the tags, the middle one 0,
// followed by IsShow in cell 20 and LikeCount in cell 21.
const char* kPostContentRow =
    "7,3010100,1,2003002,83010100,3,31,0.25,0,,,4,41,.75,0,,,2001002,0,2001004,TRUE,42\r\n";

TEST(RowRecords, InkVariablesKeepTheirTypeAndValueParsed) {
    // The type cell decides how the value cell is read: +7 as an int gives 7, an empty bool cell
    // gives false, and a string row is kept as Other.
    auto rows = Read<InkVariableData>("InkVariable", "1,Aff,int,+7\r\n2,Met,bool,\r\n3,Name,string,x\r\n");
    EXPECT_EQ(rows.Find(1)->VariableType, InkVariableType::Int);
    EXPECT_EQ(rows.Find(1)->VariableValue, 7);
    EXPECT_EQ(rows.Find(2)->VariableType, InkVariableType::Bool);
    EXPECT_FALSE(rows.Find(2)->VariableValue);
    EXPECT_EQ(rows.Find(3)->VariableType, InkVariableType::Other) << "not watched, and not an error";
    try {
        Read<InkVariableData>("InkVariable", "1,Aff,int,seven\r\n");
        ADD_FAILURE() << "an int row needs a whole number";
    } catch (const TableError& e) {
        EXPECT_NE(std::string(e.what()).find("InkVariable"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("seven"), std::string::npos) << e.what();
    }
}

TEST(RowRecords, ReadTheirColumns) {
    // The first row's followers start at cell 6: 7, empty, 9. The 9 is dropped because reading
    // ends at the gap. The second row stops before cell 6 and has no followers; its type 3 is
    // Random, counting from Main as 0.
    auto accounts = Read<AccountTableData>("Account", "2001001,6,7,Verified,pim,12,7,,9\r\n5,1,2,3,x,0\r\n");
    const AccountTableData& pim = *accounts.Find(2001001);
    EXPECT_EQ(pim.NameTID, 6);
    EXPECT_EQ(pim.AccountType, AccountType::Verified);
    EXPECT_EQ(pim.AccountName, "pim");
    EXPECT_EQ(pim.FollowerAccount, (std::vector<std::int32_t>{7})) << "followers stop at the first empty cell";
    EXPECT_EQ(accounts.Find(5)->AccountType, AccountType::Random) << "an enumeration by its number";
    EXPECT_TRUE(accounts.Find(5)->FollowerAccount.empty());

    // Unlike followers, ending texts skip gaps: 5,0,7 gives 5 and 7, and the empty cell before 8
    // does not end the list.
    auto endings = Read<EndingTableData>("Ending", "1,5,0,7\r\n2,,8,\r\n");
    EXPECT_EQ(endings.Find(1)->EndingText, (std::vector<std::int32_t>{5, 7}));
    EXPECT_EQ(endings.Find(2)->EndingText, (std::vector<std::int32_t>{8}));

    auto content = Read<PostContextTableData>("PostContent", kPostContentRow);
    const PostContextTableData& main = *content.Find(7);
    ASSERT_EQ(main.VoteData.size(), 2u) << "options with id 0 are skipped, their other cells unread";
    EXPECT_EQ(main.VoteData[0].OptionID, 3);
    EXPECT_EQ(main.VoteData[0].OptionTID, 31);
    EXPECT_FLOAT_EQ(main.VoteData[1].Result, 0.75f);
    EXPECT_EQ(main.VoteData[1].OptionID, 4);
    EXPECT_EQ(main.TagName, (std::vector<std::int32_t>{2001002, 2001004}));
    EXPECT_TRUE(main.IsShow);
    EXPECT_EQ(main.LikeCount, 42);

    // An option's text sits twelve cells to the right of its id: 13 in cell 3 pairs with 23 in
    // cell 15, and 15 in cell 8 with 25 in cell 20. Cells holding 0 make no entry.
    auto todo = Read<TodoListTableData>(
        "TodoList", "15000200,11,0,13,0,0,0,14,15,0,0,0,0,21,0,23,0,0,0,24,25,0,0,0,0,3\r\n");
    const TodoListTableData& week = *todo.Find(15000200);
    EXPECT_EQ(week.FixOption.Keys(), (std::vector<std::int32_t>{11, 13}));
    EXPECT_EQ(*week.FixOption.Find(13), 23);
    EXPECT_EQ(week.RandomOption.Keys(), (std::vector<std::int32_t>{14, 15}));
    EXPECT_EQ(*week.RandomOption.Find(15), 25);
    EXPECT_EQ(week.OptionQuantity, 3);

    auto texts = Read<ContentData>("Localization", "1,中文\r\n");
    ASSERT_NE(texts.Find(1)->Text(10), nullptr);
    EXPECT_EQ(*texts.Find(1)->Text(41), "中文");
    EXPECT_EQ(*texts.Find(1)->Text(10), "") << "a missing English cell is the empty text";
}

// Each broken cell stops the reading with a message naming the table, line, column and text.
TEST(RowRecords, MalformedCellsNameTableLineColumnAndText) {
    // The two Account rows that end after pim differ only in the final CR LF: with it the lacking
    // cell 5 is reported as empty, without it as missing. Lower-case like is refused, so
    // enumeration names must match in case.
    struct Case {
        std::string table, body, message;
    } cases[] = {
        {"Account", "2001001,6,7,Main,pim,12\r\n2001002,6,7,Mian,tavo,1\r\n",
         "Table \"Account\", line 3, column 3: expected AccountType (Main, Group, Verified, Random, or its number): \"Mian\""},
        {"Account", "x1,6,7,Main,pim,12\r\n", "Table \"Account\", line 2, column 0: expected an integer: \"x1\""},
        {"Account", "1,6,7,Main,pim\r\n", "Table \"Account\", line 2, column 5: empty cell, expected an integer"},
        {"Account", "1,6,7,Main,pim", "Table \"Account\", line 2, column 5: missing cell, expected an integer"},
        {"Post", "3010100,2003002,8/8/2021,\r\n",
         "Table \"Post\", line 2, column 2: expected a date-time such as 2021-08-08 10:30: \"8/8/2021\""},
        {"PostContent", "7,3010100,1,2003002,83010100,3,31,0,25,0,,,0,,,0,,,0,0,0,TRUE,42\r\n",
         // "0,25" with a comma for the point: the next option reads 25 as its id, and its result is empty
         "Table \"PostContent\", line 2, column 10: empty cell, expected a real number written with a point"},
        {"PostContent", "7,3010100,1,2003002,83010100,3,31,half,0,,,0,,,0,,,0,0,0,TRUE,42\r\n",
         "Table \"PostContent\", line 2, column 7: expected a real number written with a point: \"half\""},
        {"PostContent", "7,3010100,1,2003002,83010100,0,,,0,,,0,,,0,,,0,0,0,yes,42\r\n",
         "Table \"PostContent\", line 2, column 20: expected True or False: \"yes\""},
        {"Trigger", "1,2,POST,3,like\r\n",
         "Table \"Trigger\", line 2, column 4: expected TriggerType (SPECIAL, POST, FLAG, LIKE, INKCALLBACK, "
         "MESSAGENODE, TODOLIST, DATINGAPP, VOTE, or its number): \"like\""},
        {"TodoList", "15000200,11,11,0,0,0,0,0,0,0,0,0,0,21,22,0,0,0,0,0,0,0,0,0,0,3\r\n",
         "Table \"TodoList\", line 2, column 2: to-do option repeated within the row: \"11\""},
        {"Ending", "1,5,x,7\r\n", "Table \"Ending\", line 2, column 2: expected an integer: \"x\""},
    };
    // The table name picks the record type. A name not listed falls to EndingTableData, so a case
    // for another table needs its own branch.
    for (const auto& c : cases) {
        try {
            if (c.table == "Account") Read<AccountTableData>(c.table, c.body);
            else if (c.table == "Post") Read<PostTableData>(c.table, c.body);
            else if (c.table == "PostContent") Read<PostContextTableData>(c.table, c.body);
            else if (c.table == "Trigger") Read<TriggerTableData>(c.table, c.body);
            else if (c.table == "TodoList") Read<TodoListTableData>(c.table, c.body);
            else Read<EndingTableData>(c.table, c.body);
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const TableError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
