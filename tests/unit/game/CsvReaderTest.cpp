/*
 * Follows a table's text through the reader: it is cut into a grid addressed as (column, row), and
 * each line after the header fills a record stored under its Id. The tests fix details that rows
 * depend on, such as the extra empty cell on the last line and the difference between an empty
 * cell and an absent one. The last test covers the map that remembers insertion order.
 */
#include "game/tables/CsvReader.h"
#include "game/tables/TableError.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace game;

namespace {

// A record that keeps its first two cells, to see what the reader hands the rows.
struct PairRow : BaseTable {
    std::optional<std::string> a, b;
    // A row without a first cell returns early and leaves Id and both texts at their defaults.
    // std::stoi throws on a text that is no number, so the samples need numeric ids.
    void LoadTable(const CsvGrid& grid, int row) override {
        auto id = grid(0, row);
        if (!id) return;
        Id = std::stoi(std::string(*id));
        // An absent cell leaves nullopt while an empty one stores "", and the tests below tell the
        // two apart.
        if (auto c = grid(1, row)) a = std::string(*c);
        if (auto c = grid(2, row)) b = std::string(*c);
    }
};

Table<PairRow> Read(const std::string& text) { return CSVReader<PairRow>::CreateTable({"Pairs", text}); }

// Only a CR LF at the very end shrinks to a LF; inner pairs stay because they separate the lines.
// The LF left over is what gives the last line its extra empty cell.
TEST(CsvReader, ReplaceEndingLine) {
    EXPECT_EQ(CSVReaderBase::ReplaceEndingLine("a\r\nb\r\n"), "a\r\nb\n");
    EXPECT_EQ(CSVReaderBase::ReplaceEndingLine("a\r\nb"), "a\r\nb");
    EXPECT_EQ(CSVReaderBase::ReplaceEndingLine("a\n"), "a\n");
}

TEST(CsvReader, GridHasOneAbsentColumnAndRowMoreThanTheText) {
    CsvGrid grid = CSVReaderBase::SplitCsvGrid("h1,h2\r\n1,\"x\"\"y\"\r\n\r\n2,\"\"\r\n", "T");
    // lines: header, 1,"x""y", blank, 2,""\n  -> widest line has 3 cells (the LF adds one)
    ASSERT_EQ(grid.Columns(), 4);
    // Four lines plus one absent row make five, just as three cells plus one absent column make
    // four.
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(grid(1, 1), "x\"y") << "pairs of quotes halved";
    EXPECT_EQ(grid(1, 3), "\"") << "two quotes alone read as one";
    EXPECT_EQ(grid(2, 3), "") << "the trailing LF of the last line is an empty cell";
    EXPECT_FALSE(grid.Has(0, 2)) << "a blank line has no cells";
    EXPECT_FALSE(grid.Has(2, 1)) << "a shorter line leaves its cells absent";
    for (int c = 0; c < grid.Columns(); ++c) EXPECT_FALSE(grid.Has(c, grid.Rows() - 1));
    for (int r = 0; r < grid.Rows(); ++r) EXPECT_FALSE(grid.Has(grid.Columns() - 1, r));
    EXPECT_EQ(grid.Name(), "T");
}

TEST(CsvReader, ReadsEveryLineButTheHeader) {
    auto table = Read("id,text\r\n1,a\r\n2,b\r\n");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(table.Find(2)->a, "b");
    EXPECT_EQ(table.Find(2)->b, "") << "the last line's LF gives it one more, empty, cell";
    EXPECT_EQ(table.Find(1)->b, std::nullopt);
}

TEST(CsvReader, RepeatedIdReplacesTheRecordAndKeepsItsPlace) {
    auto table = Read("id,text\r\n1,a\r\n2,b\r\n1,c\r\n3,d\r\n");
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table.Find(1)->a, "c");
}

// Both blank lines give Id 0, so the second replaces the first and 0 keeps its place between 1 and
// 2.
TEST(CsvReader, BlankLinesAreStoredUnderIdZero) {
    auto table = Read("id,text\r\n1,a\r\n\r\n2,b\r\n\r\n3,c\r\n");
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{1, 0, 2, 3}));
    EXPECT_EQ(table.Find(0)->a, std::nullopt) << "a record with its defaults";
}

// Lines are separated by CR LF, so this whole text counts as the header and is skipped.
TEST(CsvReader, LoneLineFeedsMakeOneLine) {
    EXPECT_TRUE(Read("id,text\n1,a\n2,b\n").empty()) << "only the header line exists";
}

TEST(CsvReader, TextShorterThanTwoCharactersIsRefused) {
    for (const char* text : {"", "x"}) {
        try {
            Read(text);
            ADD_FAILURE() << "accepted \"" << text << "\"";
        } catch (const TableError& e) {
            EXPECT_EQ(e.table(), "Pairs");
            EXPECT_NE(std::string(e.what()).find("shorter than two characters"), std::string::npos) << e.what();
        }
    }
    EXPECT_TRUE(Read("id").empty()) << "a header alone is an empty table";
}

// Every cell is followed by a bar, and an absent cell prints like an empty one, so both rows end
// in two bars.
TEST(CsvReader, DebugOutputGridLogsEveryRealCell) {
    engine::LogCapture log;
    engine::Log::SetConsole(false);
    CsvGrid grid = CSVReaderBase::SplitCsvGrid("h,i\r\n1,\"a,b\"\r\n");
    CSVReaderBase::DebugOutputGrid(grid);
    // rows 0 and 1, columns 0..2 (the LF of the last line adds a third, empty, cell)
    EXPECT_TRUE(log.Contains("h|i||\n1|a,b||\n")) << CSVReaderBase::GridText(grid);
}

}  // namespace

namespace {

// Small maps are searched in place, larger ones through an index: both keep the first place.
TEST(OrderedMap, KeepsFirstPlacesAcrossItsIndexThreshold) {
    for (int size : {3, 8, 9, 40}) {
        game::OrderedMap<int, int> map;
        // Keys run downwards from 100, so a map that sorted its keys would fail the order check
        // below.
        for (int k = 0; k < size; ++k) map.Set(100 - k, k);
        for (int k = 0; k < size; k += 2) map.Set(100 - k, -k);  // replace every other one
        // Key 100 was set first, so Add must refuse it and leave its value at 0, not 7.
        EXPECT_FALSE(map.Add(100, 7));
        ASSERT_EQ(map.size(), static_cast<std::size_t>(size));
        std::vector<int> keys = map.Keys();
        for (int k = 0; k < size; ++k) {
            EXPECT_EQ(keys[static_cast<std::size_t>(k)], 100 - k) << size;
            ASSERT_NE(map.Find(100 - k), nullptr);
            EXPECT_EQ(*map.Find(100 - k), k % 2 == 0 ? -k : k);
        }
        EXPECT_EQ(map.Find(1000), nullptr);
    }
}

}  // namespace
