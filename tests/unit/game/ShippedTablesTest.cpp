// The tables shipped under resources/CSV: they load, keep their column layouts, and hold what the
// game needs to start, in both languages.
#include "TablesSession.h"

#include "game/base/CompositeFormat.h"
#include "game/data/GlobalDefine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace game;
using game::GameSession;
using game::test::TablesSession;
namespace fs = std::filesystem;

namespace {

fs::path ShippedCsv() { return fs::path(VELMORA_RESOURCES) / "CSV"; }

// Binary mode keeps the line ends as stored, which the CR LF checks depend on. A file that cannot
// be opened gives an empty string, so the caller has to test for that.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Walks the text one character at a time: the lead byte tells how many continuation bytes follow,
// and each of those must have the form 10xxxxxx. For E4 B8 AD the lead E4 asks for two more bytes,
// both are checked, and i moves on by 3. An empty string passes.
bool IsUtf8(const std::string& s) {
    constexpr std::size_t bad = std::string::npos;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : bad;
        // This comes before the inner loop so that a character cut off at the end is refused
        // instead of read past the end: with only E4 B8 left, 2 <= 2 returns false.
        if (extra == bad || s.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

TEST(ShippedTables, KeepTheirColumnLayoutsInUtf8WithCrLf) {
    for (const auto& [name, columnCount] : TableController::Tables) {
        SCOPED_TRACE(name);
        const std::string text = ReadFile(ShippedCsv() / (std::string(name) + ".csv"));
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(IsUtf8(text));
        EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF")) << "no byte-order mark";
        // The loop below relies on this: with a CR LF at the very end, find succeeds for every
        // start inside the text, so end is never npos.
        ASSERT_TRUE(text.ends_with("\r\n"));
        std::size_t start = 0, line = 1;
        while (start < text.size()) {
            std::size_t end = text.find("\r\n", start);
            std::string row = text.substr(start, end - start);
            EXPECT_EQ(row.find('\n'), std::string::npos) << "a lone LF in line " << line;
            // The header line is counted too, so it must have as many columns as the data rows.
            EXPECT_EQ(CSVReaderBase::SplitCsvLine(row).size(), columnCount) << "line " << line << ": " << row;
            start = end + 2;
            ++line;
        }
    }
}

TEST(ShippedTables, LoadWithWhatTheGameNeedsToStart) {
    GameSession run{TablesSession(VELMORA_RESOURCES)};
    TableController& tables = run.tables();
    std::int32_t language = 10;
    // The source is asked at lookup time, so assigning language further down switches the texts
    // without another load.
    const auto languageSource = tables.SetLanguageSource([&] { return language; });
    ASSERT_TRUE(tables.InitCSV()) << tables.loadError();

    ASSERT_TRUE(tables._AccountTable.Contains(GlobalDefine::PlayerAccountID));
    EXPECT_EQ(tables.GetAccountText(GlobalDefine::PlayerAccountID), "Pim");
    // Both languages are read from the row itself by code, 10 for English and 41 for Chinese,
    // without going through the language source.
    for (std::int32_t id : {10002, 10003, 10004, 10005, 10006, 10007, 10008, 10022, 10035, 10036, 10038, 10039, 10040,
                            10041, 10042, 10043, 10051, 10052, 10060, 10070}) {
        const ContentData* row = tables._LocalizationTable.Find(id);
        ASSERT_NE(row, nullptr) << id;
        EXPECT_FALSE(row->Text(10)->empty()) << id;
        EXPECT_FALSE(row->Text(41)->empty()) << id;
    }
    // Every text the rows name exists in both languages.
    std::vector<std::int32_t> needed;
    for (const auto& [id, account] : tables._AccountTable) needed.insert(needed.end(), {account.NameTID, account.ProfileTID});
    for (const auto& [id, a] : tables._AchevementTable) needed.insert(needed.end(), {a.Name, a.Description});
    for (const auto& [id, e] : tables._EndingTable) needed.insert(needed.end(), e.EndingText.begin(), e.EndingText.end());
    for (const auto& [id, d] : tables._DatingAppTable) needed.push_back(d.DescID);
    for (const auto& [id, week] : tables._TodoListTable) {
        for (const auto& [trigger, text] : week.FixOption) needed.push_back(text);
        for (const auto& [trigger, text] : week.RandomOption) needed.push_back(text);
        // A chosen option reaches the next week's story through its TodoListRef variable.
        for (const auto* options : {&week.FixOption, &week.RandomOption})
            for (const auto& [trigger, text] : *options) EXPECT_TRUE(tables._TodoListRefTable.Contains(trigger)) << trigger;
        EXPECT_GE(week.OptionQuantity, 6) << "row " << id << " must offer enough options for the six slots";
    }
    for (const auto& [id, c] : tables._PostContextTable) needed.push_back(c.PostContentTID);
    for (std::int32_t id : needed) {
        for (std::int32_t code : {10, 41}) {
            language = code;
            const std::string text = tables.GetLocaliztionText(id);
            // A missing row comes back as a "No such string" message, not as an empty string, so
            // both forms have to be refused.
            EXPECT_FALSE(text.empty() || text.starts_with("No such string")) << id << " in " << code;
        }
    }
}

// A translation may move a placeholder but not drop or add one, and every text formats.
TEST(ShippedTables, BothLanguagesHaveTheSamePlaceholders) {
    GameSession run{TablesSession(VELMORA_RESOURCES)};
    ASSERT_TRUE(run.tables().InitCSV()) << run.tables().loadError();
    // Ten values cover the placeholder indexes 0 to 9.
    const std::vector<std::string> args(10, "x");
    // Collects each placeholder with its braces and whatever stands between them. A multiset
    // ignores order but counts repeats: "{0} and {1}" matches "{1}, {0}", while "{0} {0}" does not
    // match "{0}".
    auto placeholders = [](const std::string& s) {
        std::multiset<std::string> found;
        for (std::size_t i = s.find('{'); i != std::string::npos; i = s.find('{', i + 1)) {
            std::size_t end = s.find('}', i);
            if (end != std::string::npos) found.insert(s.substr(i, end - i + 1));
        }
        return found;
    };
    for (const auto& [id, row] : run.tables()._LocalizationTable) {
        // Rows are read directly by language code, so this test sets no language source.
        const std::string& zh = *row.Text(41);
        const std::string& en = *row.Text(10);
        EXPECT_EQ(placeholders(zh), placeholders(en)) << id;
        EXPECT_TRUE(TryFormatComposite(en, args)) << id << ": " << en;
        EXPECT_TRUE(TryFormatComposite(zh, args)) << id << ": " << zh;
    }
}

}  // namespace
