// The last week's ending_rules() on the shipped story: for sets of what the year left behind (the
// keepsakes, the love, openness, the family, self-care, Zorbo), the three Ending rows it picks and
// whether the six keepsakes unlock Pocket Full of People. The rules run on the story itself, from
// the knot that runs them on the variables as they stand.
#include "ink/Story.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string LastWeekStory() {
    std::ifstream in(fs::path(VELMORA_SOURCE_DIR) / "resources" / "InkStory" / "Week19.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::vector<std::string> kTokens = {"TavoToken_Headphone", "WembleToken_Shrimp", "RellToken_Rabbit",
                                          "DaskToken_Wallet",    "MibToken_Cup",       "ZorboToken_Capybara"};

struct Case {
    std::string what;
    std::map<std::string, int> ints;  // Openness, FamilyBond, SelfCare, ZorboFight, Aff_Zorbo
    int tokens;                       // the first n keepsakes are packed
    std::string love;                 // the confirmed love's name, or empty
    int mirror, pack, trip;
    bool pocketFull;
};

TEST(EndingRulesTest, PicksTheRowsForWhatTheYearLeft) {
    const std::vector<Case> cases = {
        {"nothing at all", {}, 0, "", 102, 203, 306, false},
        {"open: the sticker before Ama's eyebrows", {{"Openness", 4}, {"FamilyBond", 9}}, 6, "", 101, 201, 306, true},
        {"family without openness", {{"Openness", 3}, {"FamilyBond", 7}}, 5, "", 103, 201, 306, false},
        {"a little open, family short of seven", {{"Openness", 2}, {"FamilyBond", 6}}, 4, "", 104, 202, 306, false},
        {"guarded: long sleeves", {{"Openness", 1}, {"FamilyBond", 6}}, 3, "", 102, 202, 306, false},
        {"two keepsakes, the juice-box census", {{"Openness", 3}, {"SelfCare", 8}}, 2, "", 104, 204, 306, false},
        {"self-care one short", {{"Openness", 3}, {"SelfCare", 7}}, 2, "", 104, 203, 306, false},
        {"keepsakes come before self-care", {{"SelfCare", 10}}, 3, "", 102, 202, 306, false},
        {"Tavo", {{"ZorboFight", 1}, {"Aff_Zorbo", 9}}, 1, "Tavo", 102, 203, 301, false},
        {"Wemble", {}, 0, "Wemble", 102, 203, 302, false},
        {"Rell", {}, 6, "Rell", 102, 201, 303, true},
        {"Dask", {}, 0, "Dask", 102, 203, 304, false},
        {"Mib", {}, 0, "Mib", 102, 203, 305, false},
        {"made up with Zorbo, and close: two cars", {{"ZorboFight", 1}, {"Aff_Zorbo", 6}}, 0, "", 102, 203, 307, false},
        {"made up with Zorbo, not close enough", {{"ZorboFight", 1}, {"Aff_Zorbo", 5}}, 0, "", 102, 203, 306, false},
        {"close to Zorbo, still apart", {{"ZorboFight", 2}, {"Aff_Zorbo", 9}}, 0, "", 102, 203, 306, false},
    };
    const std::string json = LastWeekStory();
    ASSERT_FALSE(json.empty()) << "resources/InkStory/Week19.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ink::Story story(json);
        std::vector<std::string> errors;
        story.onError([&](const std::string& message, ink::ErrorType) { errors.push_back(message); });
        auto& vars = story.variablesState();
        for (const auto& [name, value] : c.ints) vars.Set(name, ink::Value::Int(value));
        for (int i = 0; i < c.tokens; ++i) vars.Set(kTokens[static_cast<std::size_t>(i)], ink::Value::Bool(true));
        if (!c.love.empty()) {
            vars.Set("DateLoveConfirmed_" + c.love, ink::Value::Bool(true));
            vars.Set("LoveLocked", ink::Value::Bool(true));
        }
        story.ChoosePathString("ending_rules_only");
        story.ContinueMaximally();
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(vars.Get("EndingScene_Mirror").asInt(), c.mirror);
        EXPECT_EQ(vars.Get("EndingScene_Pack").asInt(), c.pack);
        EXPECT_EQ(vars.Get("EndingScene_Trip").asInt(), c.trip);
        EXPECT_EQ(vars.Get("Achievement_PocketFull").asBool(), c.pocketFull);
    }
}

}  // namespace
