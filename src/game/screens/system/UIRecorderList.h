#pragma once
// The save records (screen tag RecorderList): the two autosaves first, then the player's own
// records newest first, each with its save time and week. The player adds a record of the
// progress as it stands, deletes one, or reads one, which restarts the game from it. The lines
// are made again from the preferences on every showing and after every change.
#include "game/framework/UIControllerBasic.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class PropertyReader;
class TemplateBuild;
class UiSystem;
}  // namespace engine::ui

namespace game {

class ScreenParts;
class UIRecorderListComponent;

class UIRecorderList : public UIControllerBasic {
public:
    static constexpr std::int32_t AddTextID = 10004;
    static constexpr std::int32_t ReadTextID = 10005;
    static constexpr std::int32_t RemoveTextID = 10006;

    // The lines shown, top to bottom.
    const std::vector<UIRecorderListComponent*>& lines() const { return RecorderList; }

    using UIControllerBasic::Show;
    void Show() override;
    void UpdateUI();
    void Clear();
    void OnClickAddNewRecord();
    void OnPressBackButton() override;
    void OnClickRemove(std::int32_t index);
    void OnClickRead(std::int32_t index);
    void OnConfrimAddNewRecord();
    void OnConfrimRemoveRecord();
    void OnConfrimReadRecord();

    // The record numbers the list shows, in its order: 0 and 1 when present, then the manual
    // records from "RecordMax" down to 2 that are present.
    static std::vector<std::int32_t> ListedRecords();
    // "<save time> - Week<n>".
    static std::string TimeText(const std::string& saveTime, std::int32_t week);

    // Template: "RecorderPrefab" (the line template).
    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    // Parts: Scroll/Content, Add, Header/Back; optional Empty (shown when there is no record).
    void Bind(const ScreenParts& parts);

private:
    std::string RecorderPrefab = "RecorderLine";
    engine::Object* Content = nullptr;
    std::vector<UIRecorderListComponent*> RecorderList;
    std::int32_t CurrentRemoveIndex = 0;
    std::int32_t CurrentReadIndex = 0;

    void AddLine(std::int32_t n, const std::string& text);
    engine::ui::UiSystem* system_ = nullptr;
    engine::Object* empty_ = nullptr;
};

}  // namespace game
