/*
 * Fills one line of the list and passes its button clicks on with the record's number. The buttons
 * are wired once in Bind, while SetRecord only swaps the number and the callbacks, so a line can
 * be filled again without adding listeners. Bind has to come first, since the setters write
 * through the widgets it finds.
 */
#include "game/screens/system/UIRecorderListComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/tables/TableController.h"

namespace game {

void UIRecorderListComponent::Bind(const ScreenParts& parts) {
    Avatar = &parts.Get<engine::ui::Image>("Avatar");
    AccountName = &parts.Get<engine::ui::Label>("AccountName");
    Time = &parts.Get<engine::ui::Label>("Time");
    ReadButton = &parts.Get<engine::ui::Button>("Read");
    ReadButton->onClick.AddListener([this] { OnClickRead(); });
    parts.Get<engine::ui::Button>("Remove").onClick.AddListener([this] { OnClickRemove(); });
}

void UIRecorderListComponent::SetRecord(std::int32_t index, const std::string&, std::int32_t, const std::string& timestamp,
                                        Callback removeCallback, Callback readRecordCallback) {
    const TableController* tables = TableController::Instance();
    std::string name = tables ? tables->GetAccountText(GlobalDefine::PlayerAccountID) : std::string();
    // Records 0 and 1 are the autosaves. Without tables the name is empty, and such a line shows
    // the prefix alone.
    if (index == 0 || index == 1) name = AutoSavePrefix + name;
    AccountName->SetText(name);
    if (auto avatar = ImageLoader::GetPlayerAvatar()) Avatar->SetSprite(avatar->path);
    Time->SetText(timestamp);
    RemoveCallback = std::move(removeCallback);
    ReadRecordCallback = std::move(readRecordCallback);
    Index = index;
    // SetUnreadable hides this button, so a line filled again with a readable record needs it
    // back.
    ReadButton->gameObject().SetActive(true);
}

void UIRecorderListComponent::SetUnreadable(std::int32_t index, const std::string& reason, Callback removeCallback) {
    SetRecord(index, {}, 0, reason, std::move(removeCallback), nullptr);
    // Has to follow SetRecord, which shows the button. The null read callback also makes
    // OnClickRead do nothing.
    ReadButton->gameObject().SetActive(false);
}

void UIRecorderListComponent::OnClickRemove() {
    if (RemoveCallback) RemoveCallback(Index);
}

void UIRecorderListComponent::OnClickRead() {
    if (ReadRecordCallback) ReadRecordCallback(Index);
}

}  // namespace game
