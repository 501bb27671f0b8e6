/*
 * Builds the room list from the player's game data and pages through it. Show, UpdatePage and both
 * read-more paths lead to UpdateUI, which picks the first ShowMessageCount rooms, has UpdateRows
 * give each a row, then sets the read-more button and the height of the list. Rows are made once
 * per room and kept in componentList, so a refresh mostly refills existing ones. Bind has to run
 * before any of this, because the part pointers are used without a null check.
 */
#include "game/screens/chat/UIMessageList.h"

#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/chat/UIMessage.h"
#include "game/screens/chat/UIMessageListComponent.h"

#include <algorithm>

namespace game {

void UIMessageList::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    rowTemplate = props.String("rowTemplate", rowTemplate);
    // Kept for later, since rows are made on demand in UpdateRows rather than while the screen is
    // built. Without a system the pointer stays null, and UpdateRows logs an error as soon as it
    // needs a new row.
    if (build.system()) templates_ = &build.system()->templates();
}

void UIMessageList::Bind(const ScreenParts& parts) {
    NoMessageText = &parts.Get<engine::ui::Label>("NoMessageText");
    TalkLayer = &parts.Object("TalkLayer");
    scrollView = &parts.Get<engine::ui::ScrollRect>("TalkLayer/Scroll");
    ListRoot = &parts.Object("TalkLayer/Scroll/ListRoot");
    listLayout_ = &parts.Get<engine::ui::VerticalLayout>("TalkLayer/Scroll/ListRoot");
    ReadMoreButton = &parts.Get<engine::ui::Button>("TalkLayer/Scroll/ListRoot/ReadMore");
    ReadMoreButton->onClick.AddListener([this] { OnClickReadMore(); });
    // Looked up with Find and tested, unlike the parts above, so a template may leave the back
    // button out.
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
}


// ShowMessageCount is not reset here, so a list that was extended by read-more is still extended
// when it is shown again.
void UIMessageList::Show() {
    UIControllerBasic::Show();
    UpdateUI();
}

void UIMessageList::UpdatePage() {
    UpdateUI();
    UIControllerBasic::UpdatePage();
}

// Works from scratch on each call. With 23 rooms and a count of 10 it shows 10 rows and the
// button; after two more pages the count is 30, the slice is capped at 23 and the button goes
// away. Missing game data is treated like an empty list.
void UIMessageList::UpdateUI() {
    const PlayerController* player = PlayerController::Instance();
    std::vector<std::shared_ptr<MessageData>> rooms;
    std::size_t total = 0;
    if (player && player->gameData) {
        const auto& all = player->gameData->MessageList;
        total = all.size();
        // The clamp to 0 comes before the cast: a negative count would otherwise turn into a huge
        // unsigned number and select the whole list.
        const std::size_t shown = std::min(total, static_cast<std::size_t>(std::max(ShowMessageCount, 0)));
        rooms.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(shown));
    }
    if (rooms.empty()) {
        NoMessageText->gameObject().SetActive(true);
        TalkLayer->SetActive(false);
    } else {
        NoMessageText->gameObject().SetActive(false);
        TalkLayer->SetActive(true);
        UpdateRows(rooms);
    }
    ReadMoreButton->gameObject().SetActive(static_cast<std::size_t>(std::max(ShowMessageCount, 0)) < total);
    // UpdateRows adds new rows under the same parent, so the button is moved behind them again
    // each time. Resize comes last because it depends on the rows made and on whether the button
    // is active.
    ReadMoreButton->gameObject().SetAsLastSibling();
    Resize();
}

// Matches rooms to rows by the address of the MessageData, so the same object gets its old row
// back. If a row can't be made, the error is logged and the rooms after it get no row in this
// pass.
void UIMessageList::UpdateRows(const std::vector<std::shared_ptr<MessageData>>& rooms) {
    // Hides all rows first; the loop below turns on just those whose room is in the slice, so a
    // room that dropped out doesn't leave its row behind.
    for (auto& [room, row] : componentList) row->gameObject().SetActive(false);
    std::size_t k = 0;
    for (const auto& room : rooms) {
        auto it = componentList.find(room.get());
        if (it == componentList.end()) {
            if (!templates_) {
                engine::Log::Error("UIMessageList: no template factory to make the row template \"" + rowTemplate + "\"");
                return;
            }
            auto made = templates_->Instantiate(rowTemplate, *ListRoot);
            UIMessageListComponent* row = made ? made.object->GetComponent<UIMessageListComponent>() : nullptr;
            if (!row) {
                engine::Log::Error("UIMessageList: the row template \"" + rowTemplate + "\" has no UIMessageListComponent");
                return;
            }
            // Set once, when the row is made; a reused row keeps it and passes on whichever room
            // SetMessage gave it last.
            row->OnClickCallback = [this](const std::shared_ptr<MessageData>& data) { OnClickMessageComponent(data); };
            it = componentList.emplace(room.get(), row).first;
        }
        UIMessageListComponent* row = it->second;
        row->gameObject().SetActive(true);
        row->SetMessage(room);
        // Sibling order follows the order of the rooms, so when a room moves to the front its
        // existing row moves to index 0 with it.
        row->gameObject().SetSiblingIndex(k++);
    }
}

// Adds up the child heights, a gap for each row in componentList, the button's gap while it is
// active, and the top padding. Ten rows of 100, a button of 60 and a padding of 20 give 1000 + 60
// + 143 + 10 + 20 = 1233.
void UIMessageList::Resize() {
    float height = 0;
    for (std::size_t i = 0; i < ListRoot->childCount(); ++i) {
        if (engine::Object* child = ListRoot->child(i); child && !child->destroyed()) height += engine::ui::RectSize(*child).y;
    }
    height += static_cast<float>(componentList.size()) * kRowGap;
    if (ReadMoreButton->gameObject().activeSelf()) height += kReadMoreGap;
    height += listLayout_->padding.top;
    engine::ui::SetSizeWithCurrentAnchors(*ListRoot, 1, height);
}

void UIMessageList::OnClickReadMore() {
    ShowMessageCount += kPageSize;
    UpdateUI();
}

// Turns a pull past the bottom, where the scroll position falls below 0, into one more page.
// IsScrollButtom is the latch: it stays set while the position is negative, so a single pull held
// over many frames adds 10 rooms and not 10 per frame. It is released once the position is back at
// 0 or above.
void UIMessageList::OnUpdate(float) {
    if (!TalkLayer->activeInHierarchy()) return;
    const float position = scrollView->verticalNormalizedPosition();
    if (!IsScrollButtom && position < 0 && ReadMoreButton->gameObject().activeSelf()) {
        ShowMessageCount += kPageSize;
        UpdateUI();
        IsScrollButtom = true;
    } else if (position >= 0) {
        IsScrollButtom = false;
    }
}

void UIMessageList::OnClickMessageComponent(const std::shared_ptr<MessageData>& messageData) {
    auto* talk = controller().GetController<UIMessage>(UITAG::Message);
    if (!talk) {
        engine::Log::Error("UIMessageList: the screen Message is not a conversation screen");
        return;
    }
    talk->Show();
    talk->SetTalk(messageData);
}

}  // namespace game
