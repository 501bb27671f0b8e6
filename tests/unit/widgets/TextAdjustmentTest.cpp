/*
 * Checks how a component sets a label's auto-size bounds and text from rows keyed by language. The
 * fixture starts a session with one labelled object, and Adjust adds the component while that
 * object is off. A test then chooses the language and switches the object on, which applies the
 * rows; ReEnable applies them again. The code mapping and the saving of rows are tested without
 * the fixture.
 */
#include "game/core/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerController.h"
#include "game/widgets/TMPTextAdjustment.h"
#include "game/tables/TableController.h"

#include <gtest/gtest.h>

using namespace game;

namespace {

struct TextAdjustmentTest : ::testing::Test {
    game::GameSession session{{.resourceRoot = VELMORA_RESOURCES}};
    engine::Engine& engine = session.engine();
    engine::Object& object = engine.scene().CreateObject("Text");
    engine::ui::Label& label = object.AddComponent<engine::ui::Label>();

    // The object goes inactive first so that nothing is applied before the rows and the text id
    // are in; the caller must activate it afterwards, or the label stays as it was.
    TMPTextAdjustment& Adjust(std::vector<TMPParamTank> rows, int textId = 0) {
        object.SetActive(false);
        auto& t = object.AddComponent<TMPTextAdjustment>();
        t.m_saver.DataList = std::move(rows);
        t.m_saver.TextID = textId;
        return t;
    }
    static TMPParamTank Row(TMPLanguageOptionType language, int min, int max) {
        TMPParamTank row;
        row.LanguageID = static_cast<std::int32_t>(language);
        row.MinSize = min;
        row.MaxSize = max;
        return row;
    }
};

TEST_F(TextAdjustmentTest, SizesFollowTheRowOfTheLanguageAndZeroKeepsTheLabels) {
    label.enableAutoSizing = true;
    label.fontSizeMin = 20;
    label.fontSizeMax = 60;
    auto& t = Adjust({Row(TMPLanguageOptionType::English, 0, 36), Row(TMPLanguageOptionType::Chinese, 28, 44)});
    t.CurrentLanguage = 10;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.fontSizeMin, 20);
    EXPECT_FLOAT_EQ(label.fontSizeMax, 36);
    // ReEnable makes the new language count without switching the object off and on; 28 and 44
    // replace the earlier 20 and 36.
    t.CurrentLanguage = 41;
    t.ReEnable();
    EXPECT_FLOAT_EQ(label.fontSizeMin, 28);
    EXPECT_FLOAT_EQ(label.fontSizeMax, 44);
}

TEST_F(TextAdjustmentTest, TheLaterOfTwoRowsForOneLanguageWins) {
    label.enableAutoSizing = true;
    auto& t = Adjust({Row(TMPLanguageOptionType::English, 22, 30), Row(TMPLanguageOptionType::English, 24, 32)});
    t.CurrentLanguage = 10;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(label.fontSizeMin, 24);
    EXPECT_FLOAT_EQ(label.fontSizeMax, 32);
}

TEST_F(TextAdjustmentTest, ALabelWithoutAutoSizingGetsItsTextInThePlayersLanguageOnly) {
    ASSERT_TRUE(TableController::Instance()->InitCSV());
    PlayerController* player = PlayerController::Instance();
    player->gameData = std::make_unique<GameData>();
    player->gameData->Init(41);
    // The lambda reads gameData at each call, so that has to exist before the source is set.
    const auto source = TableController::Instance()->SetLanguageSource([player] { return player->gameData->Language; });
    // The Chinese row would give 30 and 40, but auto-sizing was not switched on, so 20 and 60 have
    // to survive.
    label.fontSizeMin = 20;
    label.fontSizeMax = 60;
    auto& t = Adjust({Row(TMPLanguageOptionType::Chinese, 30, 40)}, 10007);
    object.SetActive(true);
    EXPECT_EQ(t.CurrentLanguage, 41);
    EXPECT_EQ(label.text(), TableController::Instance()->GetLocaliztionText(10007));
    EXPECT_EQ(label.text(), "要從頭開始嗎？");
    EXPECT_FLOAT_EQ(label.fontSizeMin, 20);
    EXPECT_FLOAT_EQ(label.fontSizeMax, 60);
}

TEST(TMPTextAdjustmentCodes, SystemCodesMapToOptionsAndUnknownCodesToEnglish) {
    EXPECT_EQ(TMPTextAdjustment::TranslateSystemToCustom(41), TMPLanguageOptionType::Chinese);
    EXPECT_EQ(TMPTextAdjustment::TranslateSystemToCustom(10), TMPLanguageOptionType::English);
    EXPECT_EQ(TMPTextAdjustment::TranslateSystemToCustom(36), TMPLanguageOptionType::Thai);
    EXPECT_EQ(TMPTextAdjustment::TranslateSystemToCustom(999), TMPLanguageOptionType::English);
    TMPParamSave save;
    std::map<std::int32_t, TMPParamTank> rows;
    // Inserted as 3 then 1, but a std::map iterates by ascending key, so DataList starts with 1.
    rows[3].LanguageID = 3;
    rows[1].LanguageID = 1;
    save.SaveData(rows);
    ASSERT_EQ(save.DataList.size(), 2u);
    EXPECT_EQ(save.DataList[0].LanguageID, 1);
    EXPECT_EQ(save.GetData().size(), 2u);
}

}  // namespace
