/*
 * Checks the list of saved records and the achievement popup against values put straight into the
 * preferences. Each record is a serialized progress under a numbered key, and one more key holds
 * the highest number handed out. The tests write these keys, open the list and compare the numbers
 * of its lines, then add, delete or read a record and look at the store again. The achievement
 * tests cover the percent text and the reuse of the popup's lines.
 */
#include "SystemScreenTest.h"
#include "../widgets/Parts.h"

#include "engine/ui/Image.h"
#include "game/core/ImageLoader.h"
#include "game/data/GlobalDefine.h"
#include "game/save/SaveRecords.h"
#include "game/save/SaveSystem.h"
#include "game/screens/system/UIAchievementComponent.h"
#include "game/screens/system/UIAchievementPopup.h"
#include "game/screens/system/UIRecorderList.h"
#include "game/screens/system/UIRecorderListComponent.h"

#include <limits>

namespace game::test {
namespace {

// The save time is fixed, so the label made from it can be compared word for word.
std::string Progress(std::int32_t week) {
    GameData data;
    data.StroyDay = week;
    data.SaveTime = DateTime::Date(2021, 8, 8, 10, 30);
    return SaveSystem::SerializeSaveData(data);
}

class RecordsTest : public SystemScreenTest {
protected:
    // May be called repeatedly in one test: showing the list again fills it from the records
    // stored by then.
    UIRecorderList& Open() {
        registry().ShowUI(UITAG::RecorderList);
        Frames();
        return Screen<UIRecorderList>(UITAG::RecorderList);
    }
    void Store(std::int32_t n, const std::string& text) { prefs().SetString(SaveRecords::RecordName(n), text); }
    // Reduces the lines to their record numbers, so one comparison covers both the choice and the
    // order.
    std::vector<std::int32_t> Lines(const UIRecorderList& list) {
        std::vector<std::int32_t> out;
        for (const auto* line : list.lines()) out.push_back(line->index());
        return out;
    }
};

TEST_F(RecordsTest, AutosavesFirstThenTheOwnRecordsNewestFirst) {
    EXPECT_TRUE(Open().lines().empty());
    prefs().SetInt(SaveRecords::RecordMaxName, 4);
    Store(0, Progress(3));
    Store(1, Progress(2));
    Store(2, Progress(1));
    Store(4, Progress(3));
    Store(5, Progress(3));  // above "RecordMax": not one the list handed out
    UIRecorderList& list = Open();
    // Numbers 0 and 1 are the autosaves and come first in rising order. The own records follow
    // from the maximum 4 downwards; 3 was never stored and is passed over, which leaves 4 and 2.
    EXPECT_EQ(Lines(list), (std::vector<std::int32_t>{0, 1, 4, 2}));
    const std::string name = TableController::Instance()->GetAccountText(GlobalDefine::PlayerAccountID);
    EXPECT_EQ(PartGet<engine::ui::Label>(*list.lines()[0], "AccountName").text(), "[AutoSave] " + name);
    // Index 2 is record 4, the first own one, so its name has no autosave mark.
    EXPECT_EQ(PartGet<engine::ui::Label>(*list.lines()[2], "AccountName").text(), name);
    EXPECT_EQ(PartGet<engine::ui::Label>(*list.lines()[0], "Time").text(), "2021-08-08 10:30:00 - Week3");
}

TEST_F(RecordsTest, AddingNumbersFromTwoAndDeletingKeepsTheMaximum) {
    player().gameData->StroyDay = 2;
    UIRecorderList& list = Open();
    list.OnClickAddNewRecord();
    EXPECT_EQ(BoxText(), TableController::Instance()->GetLocaliztionText(UIRecorderList::AddTextID));
    // The first record gets number 2, because 0 and 1 belong to the autosaves.
    Yes();
    // Adds a second record without the question, which raises the maximum to 3.
    list.OnConfrimAddNewRecord();
    EXPECT_EQ(prefs().GetInt(SaveRecords::RecordMaxName), 3);
    EXPECT_EQ(Lines(list), (std::vector<std::int32_t>{3, 2}));
    // The key pads the number to three digits: record 2 is stored as Record002.
    EXPECT_EQ(SaveSystem::DeserializeSaveData(prefs().GetString("Record002"))->StroyDay, 2);

    list.OnClickRemove(3);
    EXPECT_EQ(BoxText(), TableController::Instance()->GetLocaliztionText(UIRecorderList::RemoveTextID));
    Yes();
    EXPECT_EQ(Lines(list), (std::vector<std::int32_t>{2})) << "the line goes at once";
    EXPECT_FALSE(prefs().HasKey("Record003"));
    EXPECT_EQ(prefs().GetInt(SaveRecords::RecordMaxName), 3) << "record numbers are never reused";
}

TEST_F(RecordsTest, AnUnreadableRecordIsListedAndKeptButCannotBeRead) {
    prefs().SetInt(SaveRecords::RecordMaxName, 3);
    Store(2, Progress(1));
    Store(3, "not a progress at all");
    UIRecorderList& list = Open();
    ASSERT_EQ(Lines(list), (std::vector<std::int32_t>{3, 2}));
    // With no readable save time, the line shows the record's key, so the player can still tell
    // which one it is.
    EXPECT_NE(PartGet<engine::ui::Label>(*list.lines()[0], "Time").text().find("Record003"), std::string::npos);
    EXPECT_FALSE(PartGet<engine::ui::Button>(*list.lines()[0], "Read").gameObject().activeSelf());
    EXPECT_TRUE(PartGet<engine::ui::Button>(*list.lines()[1], "Read").gameObject().activeSelf());
    // The button is hidden, but the handler is called anyway: it has to refuse the record by
    // itself.
    list.OnClickRead(3);
    Yes();
    EXPECT_TRUE(prefs().HasKey("Record003")) << "nothing is lost";
    EXPECT_FALSE(prefs().HasKey("Save")) << "and nothing is loaded";
}

TEST_F(RecordsTest, AHugeRecordMaxNeitherStallsTheListNorOverflows) {
    // Counting down from 2147483647 would mean about two billion lookups, so the list has to be
    // built without trying every number.
    prefs().SetInt(SaveRecords::RecordMaxName, std::numeric_limits<std::int32_t>::max());
    Store(7, Progress(1));
    UIRecorderList& list = Open();
    EXPECT_EQ(Lines(list), (std::vector<std::int32_t>{7}));
    // One more than this maximum does not fit the 32-bit number, and signed overflow is undefined
    // in C++. The add must therefore stop before it counts up.
    list.OnConfrimAddNewRecord();
    EXPECT_EQ(prefs().GetInt(SaveRecords::RecordMaxName), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(Lines(list), (std::vector<std::int32_t>{7})) << "no record was made past the last number";
}

TEST_F(RecordsTest, ReadingARecordRestartsIntoItAndKeepsIt) {
    prefs().SetInt(SaveRecords::RecordMaxName, 2);
    Store(2, Progress(2));
    UIRecorderList& list = Open();
    list.OnClickRead(2);
    EXPECT_EQ(BoxText(), TableController::Instance()->GetLocaliztionText(UIRecorderList::ReadTextID));
    Yes();
    // Reading copies the record into the current save and leaves the record itself in place, so it
    // can be read again.
    EXPECT_TRUE(prefs().HasKey("Record002"));
    ASSERT_TRUE(prefs().HasKey("Save"));
    EXPECT_EQ(SaveSystem::DeserializeSaveData(prefs().GetString("Save"))->StroyDay, 2);
}

TEST(AchievementShare, RoundsToAWholePercent) {
    struct Case {
        std::size_t complete, total;
        const char* text;
    };
    // Halves round up: 1 of 8 is 12.5 and shows 13%. 0 of 0 gives 0%, so an empty table does not
    // end in a division by zero.
    for (const Case& c : {Case{1, 3, "33%"}, Case{2, 3, "67%"}, Case{3, 3, "100%"}, Case{0, 9, "0%"}, Case{1, 8, "13%"},
                          Case{0, 0, "0%"}}) {
        EXPECT_EQ(UIAchievementPopup::PercentText(c.complete, c.total), c.text) << c.complete << " of " << c.total;
    }
}

TEST_F(SystemScreenTest, TheAchievementListShowsEachStateAndReusesItsLines) {
    const auto& table = TableController::Instance()->_AchevementTable;
    // One finished and one open achievement are compared, so the table needs at least two rows.
    ASSERT_GE(table.size(), 2u);
    const std::int32_t first = table.begin()->first;
    // Marked before the popup is shown, since its lines take their state when they are filled.
    // Only the first achievement is done.
    prefs().SetInt(PlayerController::AchievementKey(first), 1);
    registry().ShowUI(UITAG::AchievementPopup);
    auto& popup = Screen<UIAchievementPopup>(UITAG::AchievementPopup);
    ASSERT_EQ(popup.lines().size(), table.size());
    const UIAchievementComponent& done = *popup.lines()[0];
    const UIAchievementComponent& open = *popup.lines()[1];
    EXPECT_EQ(PartGet<engine::ui::Image>(done, "Icon").sprite.path, ImageLoader::GetAchievementByID(first)->path);
    EXPECT_EQ(done.gameObject().GetComponent<engine::ui::Image>()->color, done.color(true));
    EXPECT_EQ(PartGet<engine::ui::Image>(open, "Icon").sprite.path, open.disabledIcon());
    EXPECT_EQ(open.gameObject().GetComponent<engine::ui::Image>()->color, open.color(false));
    EXPECT_EQ(PartGet<engine::ui::Label>(done, "Name").text(), TableController::Instance()->GetLocaliztionText(table.begin()->second.Name));
    EXPECT_EQ(PartGet<engine::ui::Label>(popup, "Panel/Percent").text(), UIAchievementPopup::PercentText(1, table.size()));

    // A copy of the list, kept to compare the line objects themselves after the popup is closed
    // and shown again.
    const auto lines = popup.lines();
    popup.Close();
    Frames();
    registry().ShowUI(UITAG::AchievementPopup);
    EXPECT_EQ(popup.lines(), lines) << "the same lines, filled again";
    // Would catch lines that were left behind in the scroll content while new ones were added.
    EXPECT_EQ(PartOf(popup, "Panel/Scroll/Content").childCount(), table.size());
}

}  // namespace
}  // namespace game::test
