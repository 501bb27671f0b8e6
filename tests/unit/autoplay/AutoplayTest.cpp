/*
 * Runs whole playthroughs with Play and checks what the returned PlayResult collected: problems,
 * missing strings, default pictures and the last week reached. The shipped content must come
 * through with none of these findings, while a damaged copy of it must give the expected ones.
 * CountContent supplies the weeks that have a story, which set how far a run should get. The last
 * test plays nothing: it writes a hand-made result to a stream and reads it back.
 */
#include "Playthrough.h"
#include "Report.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace autoplay {
namespace {

namespace fs = std::filesystem;

TEST(AutoplayTest, TheShippedWeeksPlayToTheEndOfTheContentInBothLanguages) {
    const ContentCensus census = CountContent(VELMORA_RESOURCES);
    ASSERT_FALSE(census.weeks.empty());
    EXPECT_EQ(census.weeks.front(), 1);
    // Weeks are written in any order, so the stories may have a gap: a playthrough goes on to the
    // first week without one.
    std::int32_t lastInARow = census.weeks.front();
    while (std::find(census.weeks.begin(), census.weeks.end(), lastInARow + 1) != census.weeks.end()) ++lastInARow;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        for (std::int32_t language : {10, 41}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", language " << language);
            const PlayResult r = Play({.resourceRoot = VELMORA_RESOURCES, .seed = seed, .language = language});
            for (const auto& [text, level] : r.problems) ADD_FAILURE() << level << ": " << text;
            EXPECT_TRUE(r.missingStrings.empty());
            EXPECT_TRUE(r.defaultPictures.empty());
            EXPECT_EQ(r.lastWeek, lastInARow) << "every week with a story up to the first gap is played";
            // A run that did not end names the first week without a story: with weeks 1, 2 and 4,
            // lastInARow is 2 and contentEnd must be 3.
            if (!r.ended) {
                EXPECT_EQ(r.contentEnd, lastInARow + 1);
            }
            EXPECT_FALSE(r.rooms.empty());
            EXPECT_FALSE(r.posts.empty());
        }
    }
}

// A copy of the shipped resources (links to its folders) whose CSV folder and stories are copies
// that a test may change.
struct BrokenContent : testing::Test {
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("velmora-autoplay-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root);
        for (const auto& entry : fs::directory_iterator(VELMORA_RESOURCES)) {
            const auto name = entry.path().filename();
            if (name == "CSV" || name == "InkStory") fs::copy(entry.path(), root / name, fs::copy_options::recursive);
            else fs::create_directory_symlink(entry.path(), root / name);
        }
    }
    // remove_all deletes a link itself and does not follow it, so the shipped folders stay.
    void TearDown() override { fs::remove_all(root); }
    void DropLine(const fs::path& file, const std::string& prefix) {
        std::ifstream in(file);
        std::string kept, line;
        while (std::getline(in, line)) {
            if (line.rfind(prefix, 0) != 0) kept += line + "\n";
        }
        // Reading has to be finished and the file closed by now, since opening it for writing
        // empties it.
        in.close();
        std::ofstream(file, std::ios::binary) << kept;
    }
};

TEST_F(BrokenContent, AMissingStringAndAMissingWeekAreReportedWithTheSeedAndNothingCrashes) {
    // The comma ends the id, so a longer id that starts with the same digits keeps its line.
    DropLine(root / "CSV" / "Localization.csv", "50101001,");  // the first line of week 1
    fs::remove(root / "InkStory" / "Week02.json");
    const PlayResult r = Play({.resourceRoot = root, .seed = 3, .language = 41});
    EXPECT_EQ(r.lastWeek, 1);
    EXPECT_EQ(r.contentEnd, 2) << "the week without a story is where the content ends";
    ASSERT_FALSE(r.missingStrings.empty());
    EXPECT_NE(r.missingStrings.begin()->find("50101001"), std::string::npos) << *r.missingStrings.begin();

    Summary summary;
    summary.Add(r);
    EXPECT_TRUE(summary.failed());
    std::ostringstream text;
    PrintSummary(text, summary, CountContent(root), 15, 12);
    EXPECT_NE(text.str().find("the content ends at week 2"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("seed 3, language 41"), std::string::npos) << text.str();
}

TEST(AutoplayReport, AResultSurvivesTheWorkersLineForm) {
    PlayResult r;
    r.seed = 9;
    r.language = 41;
    r.lastWeek = 2;
    r.contentEnd = 3;
    r.rooms = {1, 2};
    r.lines = {50101001};
    r.missingStrings = {"text 5 (41) of a line"};
    r.problems = {{"InkManager Error: two\nlines", "error"}};
    std::stringstream io;
    // Two results in one stream show that the reader finds where one ends and the next begins; the
    // checks look at the second.
    WriteResult(io, r);
    WriteResult(io, r);
    const auto back = ReadResults(io);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].seed, 9u);
    EXPECT_EQ(back[1].rooms, r.rooms);
    EXPECT_EQ(back[1].missingStrings, r.missingStrings);
    ASSERT_EQ(back[1].problems.size(), 1u);
    // The line break comes back as a space, so such a text is not restored exactly.
    EXPECT_EQ(back[1].problems.begin()->first, "InkManager Error: two lines");
}

}  // namespace
}  // namespace autoplay
