/*
 * Shows one room's history as a list of bubbles with the answers in a panel below. Show clears the
 * old rows, then SetTalk makes rows for the newest page and puts up the answers. A picked answer
 * goes to the room, and DelayShowTalk reveals the entries that follow one by one before it sets
 * the next answers. MessageObjectList and list_ hold the same rows in the same order, and the code
 * counts on row k being history entry lastMessageIndex + k. Drags slide the screen away or bring
 * in an older page.
 */
#include "game/screens/chat/UIMessage.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ComfortSettings.h"
#include "game/data/GlobalDefine.h"
#include "game/core/ImageLoader.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/DragFallbackReciever.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/common/MentionText.h"
#include "game/screens/chat/UIMessageComponent.h"
#include "game/story/MessageData.h"
#include "game/tables/TableController.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Counts the bytes that do not continue a UTF-8 character (those of the form 10xxxxxx), so a
// two-byte letter counts as one. TypingSeconds needs characters, as bytes would make some
// languages type for longer.
std::size_t CharacterCount(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

bool MessageWaitingOn() {
    const PlayerController* player = PlayerController::Instance();
    return player && player->gameData && player->GetMessageWaiting();
}

}  // namespace

void UIMessage::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build) {
    otherBubbleTemplate = props.String("otherBubbleTemplate", otherBubbleTemplate);
    playerBubbleTemplate = props.String("playerBubbleTemplate", playerBubbleTemplate);
    optionTemplate = props.String("optionTemplate", optionTemplate);
    imageOptionTemplate = props.String("imageOptionTemplate", imageOptionTemplate);
    system_ = build.system();
    if (system_) templates_ = &system_->templates();
}

void UIMessage::Bind(const ScreenParts& parts) {
    AccountName = &parts.Get<engine::ui::Label>("Header/AccountName");
    MessageScrollview = &parts.Get<engine::ui::ScrollRect>("Body/MessageScrollview");
    dragReceiver_ = &parts.Get<DragFallbackReciever>("Body/MessageScrollview");
    MessageContent = &parts.Object("Body/MessageScrollview/MessageContent");
    TypingText = &parts.Object("Body/MessageScrollview/MessageContent/TypingText");
    TypingAvatar = &parts.Get<engine::ui::Image>("Body/MessageScrollview/MessageContent/TypingText/Avatar");
    OptionLayout = &parts.Object("Body/OptionLayout");
    TalkLayoutBackground = &parts.Get<engine::ui::Image>("Body/OptionLayout/TalkLayoutBackground");
    OptionContent = &parts.Object("Body/OptionLayout/OptionContent");
    ImageOptionContent = &parts.Object("Body/OptionLayout/ImageOptionContent");
    if (auto* back = parts.Find<engine::ui::Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
    parts.Get<engine::ui::Button>("Composer/Like").onClick.AddListener([this] { OnClickLike(); });
    TypingText->SetActive(false);
    panel_.emplace(gameObject(), kCloseSwipe);
    list_ = &MessageContent->AddComponent<engine::ui::RecycledList>();
    engine::ui::RecycledList::Delegate rows;
    rows.make = [this](int kind, engine::Object& parent) { return MakeBubbleObject(kind, parent); };
    rows.bind = [this](engine::Object& bubble, std::size_t index) { DrawRow(bubble, index); };
    // The template names stand in the order of the row kinds: MakeBubble passes 0 for another
    // account and 1 for the player, and MakeBubbleObject picks the template by the same numbers. A
    // change of order has to be made in all three places.
    list_->Setup(system_, *MessageScrollview, {otherBubbleTemplate, playerBubbleTemplate}, std::move(rows));
}

// ---------------------------------------------------------------- opening and closing

void UIMessage::Show() {
    // Opened again while it slides (out after a close, say): the slide ends first, so the
    // screen stack knows where the screen is.
    FinishSlide();
    // Rows and running routines go here, so a room has to be set after Show; set before it, its
    // bubbles would be cleared again.
    CleanTalk();
    FitListToBody();
    dragReceiver_->OnDragMoveCallback = [this](engine::Vec2 delta, bool horizontal) { OnDragMove(delta, horizontal); };
    dragReceiver_->OnDragEndCallback = [this](float length) { OnDragEnd(length); };
    UIControllerBasic::Show();
}

void UIMessage::FitListToBody() {
    // the list's top at the top of the body, on a phone of any height (the template's place is
    // the reference phone's); it ends above the answers panel wherever that stands
    engine::Object& viewport = MessageScrollview->gameObject();
    const float top = engine::ui::RectSize(*viewport.parent()).y;
    viewport.rect().anchoredPosition.y = top;
    // The panel's y is its height above the bottom, 0 while it is down. With a body of 1800 and a
    // panel at 300 the list gets 1500; OptionMoveProcess keeps the same sum while the panel moves.
    engine::ui::SetSizeWithCurrentAnchors(viewport, 1, top - OptionLayout->rect().anchoredPosition.y);
}

// Stopping the routines cuts them off wherever they wait, so the state they would have reset at
// their end is reset here by hand. InDelayShowTalk left true would make OnClickLike refuse every
// like. A slide would be cut off too, which is why Show finishes it first.
void UIMessage::CleanTalk() {
    StopAllRoutines();
    optionMove_ = {};
    InDelayShowTalk = false;
    list_->Clear();
    MessageObjectList.clear();
    rowsRoom_ = nullptr;
    TypingText->SetActive(false);
}

void UIMessage::SetTalk(const std::shared_ptr<MessageData>& data) {
    if (!data) return;
    const TableController* tables = TableController::Instance();
    const std::int32_t room = data->CurrentNode ? data->CurrentNode->ChatRoomID : data->ChatRoomID;
    AccountName->SetText(tables ? tables->GetAccountText(room) : std::string());
    messageDataCache = data;
    isScrollToLastRead = true;
    lastReadIndex = 0;

    const auto& history = data->HistoryMessage;
    const std::int32_t n = static_cast<std::int32_t>(history.size());
    // With 50 entries and a page of, say, 20, start is 30 and rows 0 to 19 stand for entries 30 to
    // 49. A history shorter than a page starts at 0.
    const std::int32_t start = std::max(n - kPageSize, 0);
    // The room opens at its first unread line (the top of the page when that is older), or at
    // its end when everything is read.
    const auto firstUnread = static_cast<std::int32_t>(data->FirstUnreadIndex());
    for (std::int32_t i = start; i < n; ++i) CreateMessageObject(*data, history[i]);
    // Turns a history index into a row index. With start at 30, a first unread entry 42 gives row
    // 12, and entry 10, older than the page, gives row 0.
    if (firstUnread < n) lastReadIndex = std::max(firstUnread - start, 0);
    else lastReadIndex = std::max(static_cast<std::int32_t>(MessageObjectList.size()) - 1, 0);
    lastMessageIndex = start;
    // What the room opens with is shown, and so read.
    if (n > 0) data->SetShown(static_cast<std::size_t>(n - 1));
    if (isActiveAndEnabled()) StartRoutine(DelayResizeScrollviewContnet());
    // Comes last because the move it starts, with or without answers, ends in ScrollToLastRead,
    // which uses the index and the flag set above.
    SetOptions(data->GetOptions());
}

void UIMessage::Close() {
    // (lines are read as they are shown; a reveal cut short leaves the rest unread)
    StopAllRoutines();
    optionMove_ = {};
    InDelayShowTalk = false;
    // The slide's routine was stopped above, so the screen is put at its hidden place and the flag
    // cleared by hand. With the flag still set, PlayUIAnimation would turn the next slide away.
    if (isPlayingAnimation) {
        SetScreenX(2 * ScreenWidth());
        isPlayingAnimation = false;
    }
    UIControllerBasic::Close();
}

void UIMessage::OnPressBackButton() {
    if (panel_->isRollBack || isPlayingAnimation) return;
    Close();
}

// Slides the screen in or out and calls the base method when the slide has ended, not when it
// starts. A request during a running slide is ignored; a caller that can't accept that calls
// FinishSlide first, as Show does.
void UIMessage::PlayUIAnimation(bool isShow) {
    if (isPlayingAnimation) return;
    if (!isActiveAndEnabled()) {
        // Nothing can slide on a screen that is not shown; the stack still learns of it.
        SetScreenX(isShow ? 0 : 2 * ScreenWidth());
        UIControllerBasic::PlayUIAnimation(isShow);
        return;
    }
    isPlayingAnimation = true;
    slideShows_ = isShow;
    slide_ = StartRoutine(PlayUIAnimationProcess(isShow));
}

// Does at once what the routine would do at its end: final place, flag cleared, base method told.
// The routine is stopped first, or it would go on moving the screen and report a second time.
void UIMessage::FinishSlide() {
    if (!isPlayingAnimation) return;
    if (slide_) StopRoutine(slide_);
    slide_ = {};
    isPlayingAnimation = false;
    SetScreenX(slideShows_ ? 0 : 2 * ScreenWidth());
    UIControllerBasic::PlayUIAnimation(slideShows_);
}

engine::Routine UIMessage::PlayUIAnimationProcess(bool isShow) {
    const float width = ScreenWidth();
    // With reduced motion the screen jumps into place in one frame.
    const int frames = ComfortSettings::GetReducedMotion() ? 1 : SlidePanel::kSlideFrames;
    // A screen 1000 wide travels 2000, so 20 frames would move it 100 each.
    const float step = 2 * width / static_cast<float>(frames);
    if (isShow) SetScreenX(2 * width);
    for (int i = 1; i <= frames; ++i) {
        co_await engine::NextFrame{};
        const float x = gameObject().rect().anchoredPosition.x + (isShow ? -step : step);
        // The last frame sets the exact end instead of adding a step. Rounding can't leave the
        // screen slightly off, and a hide that began from a swiped position still ends at twice
        // the width.
        SetScreenX(i == frames ? (isShow ? 0 : 2 * width) : x);
    }
    isPlayingAnimation = false;
    slide_ = {};
    UIControllerBasic::PlayUIAnimation(isShow);
}

// ---------------------------------------------------------------- bubbles

void UIMessage::CreateMessageObject(const MessageData& data, const History& history) {
    // Adds at the end (-1), with the current last row deciding whether the name is shown.
    MakeBubble(data, history, MessageObjectList.empty() ? nullptr : &MessageObjectList.back(), -1);
}

// Adds a row to both lists at `index`, or at the end when that is negative or too large. The
// returned pointer leads into MessageObjectList, so it holds just until the next insert or clear;
// SetBeforeMessage copies the row for that reason. Null means that nothing was added.
const BubbleRow* UIMessage::MakeBubble(const MessageData& data, const History& history, const BubbleRow* above,
                                       std::ptrdiff_t index) {
    const auto& entries = data.HistoryMessage;
    // The entry has to be the element inside the room's own vector, since its index is worked out
    // from its address below. A copy of an entry is turned away here.
    if (entries.empty() || &history < entries.data() || &history >= entries.data() + entries.size()) {
        engine::Log::Error("UIMessage: a bubble for an entry that is not in room " + std::to_string(data.ChatRoomID) + "'s history");
        return nullptr;
    }
    std::int32_t account = history.AccountID;
    if (account == 0 && data.CurrentNode) account = data.CurrentNode->UserID;
    BubbleRow row;
    row.history = static_cast<std::int32_t>(&history - entries.data());
    row.account = account;
    row.frame = history.Frame;
    row.player = history.isPlayer();
    if (!row.player) {
        // The name is left out when the row above is from the same account, so a run of lines
        // carries it once. A Period or Leave row in between starts a new run.
        row.showName = !(above && above->account == account && above->frame != NodeType::Period && above->frame != NodeType::Leave);
    }
    // Set before HeightKey and the insert, because HeightKey and DrawRow both find the entry
    // through it.
    rowsRoom_ = &data;
    const std::size_t at = index < 0 || index >= static_cast<std::ptrdiff_t>(MessageObjectList.size())
                               ? MessageObjectList.size()
                               : static_cast<std::size_t>(index);
    // The row joins this list before list_ gets it, so DrawRow finds it under the index that list_
    // asks for.
    MessageObjectList.insert(MessageObjectList.begin() + static_cast<std::ptrdiff_t>(at), row);
    // The same drawing at the same width takes the same height: measured once.
    const std::string key = HeightKey(row);
    // The heights are kept when CleanTalk clears the rows, so a room opened again can reuse them.
    // An unknown height is passed as empty, then read back from the list and stored.
    const auto known = heights_.find(key);
    list_->Insert(at, row.player ? 1 : 0, known == heights_.end() ? std::nullopt : std::optional<float>(known->second));
    if (known == heights_.end()) heights_.emplace(key, list_->height(at));
    // The typing indicator stays the last child while it shows.
    if (TypingText->activeSelf()) TypingText->SetAsLastSibling();
    return &MessageObjectList[at];
}

engine::Object* UIMessage::MakeBubbleObject(int kind, engine::Object& parent) {
    engine::Object* made = MakeFromTemplate(kind == 1 ? playerBubbleTemplate : otherBubbleTemplate, parent);
    // DrawRow uses the component without a check, so a bubble made without one must not reach the
    // list.
    if (made && !made->GetComponent<UIMessageComponent>()) {
        engine::Log::Error("UIMessage: the bubble template has no UIMessageComponent");
        made->Destroy();
        return nullptr;
    }
    return made;
}

void UIMessage::DrawRow(engine::Object& bubble, std::size_t index) {
    // The list passes just an index; both it and the history index are checked, so a row that no
    // longer matches the history is left undrawn.
    if (index >= MessageObjectList.size() || !rowsRoom_) return;
    const BubbleRow& row = MessageObjectList[index];
    const auto& entries = rowsRoom_->HistoryMessage;
    if (row.history < 0 || static_cast<std::size_t>(row.history) >= entries.size()) return;
    const History& entry = entries[static_cast<std::size_t>(row.history)];
    engine::ui::SetSizeWithCurrentAnchors(bubble, 0, engine::ui::RectSize(*MessageContent).x);
    bubble.GetComponent<UIMessageComponent>()->SetText(row.frame, row.account, entry.ImageName.value_or(""), entry, row.showName);
}

// Puts what shapes the bubble into one text. Language 1, width 900, another account's row with its
// name, frame 3, account 7, text 120, no image and tag 5 give "1|900.000000|on3|7|120|,5".
// Anything new that changes a bubble's height has to join the key, or two different bubbles would
// share one height.
std::string UIMessage::HeightKey(const BubbleRow& row) const {
    const History& entry = rowsRoom_->HistoryMessage[static_cast<std::size_t>(row.history)];
    const TableController* tables = TableController::Instance();
    std::string key = std::to_string(tables ? tables->PlayerLanguage() : 0) + '|' +
                      std::to_string(engine::ui::RectSize(*MessageContent).x) + '|' + (row.player ? 'p' : 'o') +
                      (row.showName ? 'n' : '-') + std::to_string(static_cast<int>(row.frame)) + '|' +
                      std::to_string(row.account) + '|' + std::to_string(entry.MessageContent) + '|' +
                      entry.ImageName.value_or("");
    for (std::int32_t tag : entry.Tags) key += ',' + std::to_string(tag);
    return key;
}

// Gives null when the list has no object for the row, so callers have to check.
UIMessageComponent* UIMessage::bubbleAt(std::size_t index) const {
    engine::Object* row = list_ ? list_->RowOf(index) : nullptr;
    return row ? row->GetComponent<UIMessageComponent>() : nullptr;
}

float UIMessage::bubbleHeight(std::size_t index) const { return index < list_->size() ? list_->height(index) : 0; }

void UIMessage::ResizeScrollviewContnet() {
    // With top 20, gap 10, bottom 30 and rows of 100 and 60 the sum is 20 + 110 + 70 + 30 = 230.
    // In a viewport of 1500 the content is still made 1500 tall, so it is at least as high as the
    // view. The redraw itself waits for OnUpdate, through ContentUpdate.
    float height = kContentTop;
    for (std::size_t i = 0; i < list_->size(); ++i) height += list_->height(i) + kBubbleGap;
    const float viewport = engine::ui::RectSize(MessageScrollview->gameObject()).y;
    engine::ui::SetSizeWithCurrentAnchors(*MessageContent, 1, std::max(height + kContentBottom, viewport));
    ContentUpdate = true;
}

engine::Routine UIMessage::DelayResizeScrollviewContnet() {
    co_await engine::EndOfFrame{};
    ResizeScrollviewContnet();
}

// Puts the page before the oldest row on top. With lastMessageIndex 30 and a page of 20, entries
// 10 to 29 become rows 0 to 19 and the old first row becomes row 20. At index 0 the loop has
// nothing to add.
void UIMessage::SetBeforeMessage() {
    if (!messageDataCache) return;
    const auto& history = messageDataCache->HistoryMessage;
    const std::int32_t from = std::max(lastMessageIndex - kPageSize, 0);
    // A copy, not a pointer, since the next insert can move the rows in memory. It is empty for
    // the page's first row, which therefore shows its name until a still older page is added above
    // it.
    std::optional<BubbleRow> above;
    std::ptrdiff_t k = 0;
    for (std::int32_t i = from; i < lastMessageIndex && i < static_cast<std::int32_t>(history.size()); ++i) {
        const BubbleRow* row = MakeBubble(*messageDataCache, history[static_cast<std::size_t>(i)], above ? &*above : nullptr, k);
        if (!row) continue;
        above = *row;
        ++k;
    }
    // The bubble that was the oldest may now follow one of its own account: its name goes.
    const std::size_t below = static_cast<std::size_t>(k);
    if (above && below < MessageObjectList.size() && lastMessageIndex < static_cast<std::int32_t>(history.size())) {
        BubbleRow& next = MessageObjectList[below];
        const History& entry = history[static_cast<std::size_t>(lastMessageIndex)];
        if (!entry.isPlayer() && next.account == above->account && above->frame != NodeType::Period &&
            above->frame != NodeType::Leave && next.showName) {
            next.showName = false;
            list_->Redraw(below);
        }
    }
    // Moved after the check above, which still needs the old value to find the entry of the former
    // first row.
    lastMessageIndex = from;
    ResizeScrollviewContnet();
}

// ---------------------------------------------------------------- options

engine::Object* UIMessage::MakeFromTemplate(const std::string& name, engine::Object& parent) {
    if (!templates_) {
        engine::Log::Error("UIMessage: no template factory to make \"" + name + "\"");
        return nullptr;
    }
    auto made = templates_->Instantiate(name, parent);
    return made.object;
}

// Replaces the answers and moves the panel to fit them. The first choice decides for the whole set
// whether pictures or texts are shown, so a set is expected to be of one kind. An empty set takes
// the panel down.
void UIMessage::SetOptions(const std::vector<MessageNodePtr>& datalist) {
    for (engine::Object* option : OptionObjectList) option->Destroy();
    OptionObjectList.clear();
    const bool pictures = !datalist.empty() && datalist.front()->NodeType == NodeType::Image;
    ImageOptionContent->SetActive(pictures);
    OptionContent->SetActive(!pictures);
    // Adds up the panel's height: a gap first, then each option and a gap. Two options of 80 with
    // a gap of 20 give 20 + 100 + 100 = 220.
    float panel = kOptionGap;
    for (const MessageNodePtr& choice : datalist) {
        engine::Object* option = MakeFromTemplate(pictures ? imageOptionTemplate : optionTemplate,
                                                  pictures ? *ImageOptionContent : *OptionContent);
        if (!option) continue;
        if (pictures) {
            if (auto* image = option->Find("Picture") ? option->Find("Picture")->GetComponent<engine::ui::Image>() : nullptr) {
                if (auto found = ImageLoader::LoadMessageImage(choice->FileName.value_or(""))) image->SetSprite(found->path);
            }
        } else if (engine::Object* textObject = option->Find("Text")) {
            if (auto* label = textObject->GetComponent<engine::ui::Label>()) {
                const TableController* tables = TableController::Instance();
                label->SetText(tables ? MentionText(*tables, choice->TID, choice->AtList) : std::string());
                // The width is capped and set before the height is asked for, so that a long
                // answer gets its height at the capped width. The option is then sized around the
                // text with the padding added.
                const float width = std::min(label->preferredWidth(), kOptionTextMaxWidth);
                engine::ui::SetSizeWithCurrentAnchors(*textObject, 0, width);
                engine::ui::SetSizeWithCurrentAnchors(*textObject, 1, label->preferredHeight());
                engine::ui::ForceLayout(*option);
                const engine::Vec2 size = engine::ui::RectSize(*textObject);
                engine::ui::SetSize(*option, {size.x + kOptionPadWidth, size.y + kOptionPadHeight});
            }
        }
        if (auto* button = option->GetComponent<engine::ui::Button>()) {
            // The choice is captured by value, since the list it comes from may be gone when the
            // button is clicked.
            button->onClick.AddListener([this, choice] { OnSelectOption(choice); });
        }
        OptionObjectList.push_back(option);
        panel += engine::ui::RectSize(*option).y + kOptionGap;
    }
    if (!OptionObjectList.empty()) {
        StartOptionMove(true, panel);
    } else {
        StartOptionMove(false, 0);
    }
}

void UIMessage::StartOptionMove(bool show, float height) {
    // Two moves at once would both add their steps to the panel and the list, so the older one is
    // stopped. The new one starts from wherever the panel stands.
    if (optionMove_) StopRoutine(optionMove_);
    optionMove_ = isActiveAndEnabled() ? StartRoutine(OptionMoveProcess(show, height)) : engine::RoutineHandle{};
}

engine::Routine UIMessage::OptionMoveProcess(bool show, float height) {
    engine::Object& panel = *OptionLayout;
    engine::Object& viewport = MessageScrollview->gameObject();
    const float from = panel.rect().anchoredPosition.y;
    const float to = show ? height : 0;
    // From 0 to 300 in 15 frames the panel would rise 20 a frame while the list loses the same 20,
    // so the two keep touching. Going down, the step is negative and the list grows.
    const float step = (to - from) / kOptionMoveFrames;
    for (int i = 0; i < kOptionMoveFrames; ++i) {
        co_await engine::NextFrame{};
        panel.rect().anchoredPosition.y += step;
        engine::ui::SetSizeWithCurrentAnchors(viewport, 1, engine::ui::RectSize(viewport).y - step);
        // Dividing brings the position towards 0, the newest line, quickly at first and then
        // slower; with an ease of 2, 0.8 goes to 0.4 and then 0.2.
        SetScrollPosition(ScrollPosition() / kScrollEase);
        const float alpha = TalkLayoutBackground->color.a;
        if (show && alpha < 1) TalkLayoutBackground->SetAlpha(std::min(1.0f, alpha + 1.0f / kOptionMoveFrames));
        if (!show && alpha > 0) TalkLayoutBackground->SetAlpha(std::max(0.0f, alpha - 1.0f / kOptionMoveFrames));
    }
    // The exact end values replace the sums of the steps, which can be off by rounding. The list's
    // y was set to the body's height by FitListToBody, so its height comes out as in that method.
    panel.rect().anchoredPosition = {0, to};
    engine::ui::SetSizeWithCurrentAnchors(viewport, 1, viewport.rect().anchoredPosition.y - to);
    // The content fills at least the new viewport and no more, so its end is the newest line.
    ResizeScrollviewContnet();
    // (the list's own drift from the moves above would carry it off its end again)
    MessageScrollview->StopMovement();
    SetScrollPosition(0);
    TalkLayoutBackground->SetAlpha(show ? 1.0f : 0.0f);
    IsOptionOpened = show;
    optionMove_ = {};
    // With the answers up the newest line stays in view just above the panel: it is what they
    // answer. Without answers the room opens at its first unread line.
    if (show) isScrollToLastRead = false;
    ScrollToLastRead();
}

void UIMessage::ScrollToLastRead() {
    if (!isScrollToLastRead) return;
    const std::size_t bubbles = MessageObjectList.size();
    // Estimates the place by row count, not by heights: row 5 of 20 gives 1 - 5/20 = 0.75, where 1
    // is the top. Row 37 of 40 gives 0.075, which is close enough to the end to be set to 0.
    float value = 0;
    // (the last bubble, read or first unread, is seen at the list's end)
    if (bubbles > 0 && static_cast<std::size_t>(lastReadIndex) + 1 < bubbles)
        value = 1 - static_cast<float>(lastReadIndex) / static_cast<float>(bubbles);
    SetScrollPosition(value <= 0.1f ? 0 : value);
    isScrollToLastRead = false;
}

// Hands the answer to the room and then reveals the entries that have no bubble yet. The options
// are destroyed at once, so a second answer can't be picked during the reveal.
void UIMessage::OnSelectOption(const MessageNodePtr& data) {
    if (!messageDataCache || !data) return;
    messageDataCache->SelectOption(data);
    for (engine::Object* option : OptionObjectList) option->Destroy();
    OptionObjectList.clear();
    StartOptionMove(false, 0);
    // The routine gets its own shared pointer, so the room stays alive through the waits even if
    // messageDataCache changes.
    if (isActiveAndEnabled()) StartRoutine(DelayShowTalk(messageDataCache));
}

// ---------------------------------------------------------------- the reveal

float UIMessage::TypingSeconds(std::size_t characters) {
    // The division is a whole-number one: 40 to 43 characters all give 10 steps, so 1.5 seconds.
    // From 220 characters on the time stays at 6 seconds.
    return std::min(static_cast<float>(characters / 4) * 0.1f + 0.5f, 6.0f);
}

engine::Routine UIMessage::DelayShowTalk(std::shared_ptr<MessageData> data) {
    // Holds off OnClickLike until the reveal is done: a like added in between would get its bubble
    // before the entries still waiting, and rows and history would no longer match.
    InDelayShowTalk = true;
    // Read once, so a change of the setting during a reveal counts from the next one.
    const bool waiting = MessageWaitingOn();
    if (waiting) co_await engine::Wait{0.1f};
    else co_await engine::EndOfFrame{};

    // The first entry without a bubble: with rows starting at entry 30 and 20 of them made, it is
    // entry 50. The loop reads the history's size anew on each pass, so entries added during a
    // wait are shown too.
    std::size_t i = MessageObjectList.size() + static_cast<std::size_t>(lastMessageIndex);
    while (i < data->HistoryMessage.size()) {
        // This reference is used before the first wait of the pass and not after it, as a history
        // that grows meanwhile could move its entries.
        const History& entry = data->HistoryMessage[i];
        if (!entry.isPlayer()) {
            // (the effect source's volume follows the sound setting)
            if (AudioManager* audio = AudioManager::Instance(); audio && audio->ButtonSound)
                audio->PlayButtonSound(SoundEffect::MessageBubble);
        }
        CreateMessageObject(*data, entry);
        data->SetShown(i);
        ResizeScrollviewContnet();
        if (waiting) {
            // Each line stays 0.8 to 1.2 seconds before the next step, while the list eases to its
            // end to bring the new bubble into view.
            float t = engine().random().Range(0.8f, 1.2f);
            while (t > 0) {
                co_await engine::NextFrame{};
                t -= engine().time().deltaTime;
                SetScrollPosition(ScrollPosition() / kScrollEase);
            }
        }
        const std::size_t next = i + 1;
        // The player's own lines follow without an indicator, and after the last entry there is
        // nobody left to type.
        if (next >= data->HistoryMessage.size() || data->HistoryMessage[next].isPlayer()) {
            i = next;
            continue;
        }
        // the indicator shows who is typing: the next line's speaker
        const auto avatar = ImageLoader::GetAvatarByID(data->HistoryMessage[next].AccountID);
        TypingAvatar->gameObject().SetActive(avatar.has_value());
        if (avatar) TypingAvatar->SetSprite(avatar->path);
        TypingText->SetActive(true);
        TypingText->SetAsLastSibling();
        ContentUpdate = true;
        if (waiting) {
            const TableController* tables = TableController::Instance();
            const std::string text = tables ? tables->GetLocaliztionText(data->HistoryMessage[next].MessageContent) : "";
            co_await engine::Wait{TypingSeconds(CharacterCount(text))};
        } else {
            co_await engine::Wait{0.1f};
        }
        TypingText->SetActive(false);
        i = next;
    }
    // The answers come up after the last line, so the player sees what they reply to.
    SetOptions(data->GetOptions());
    InDelayShowTalk = false;
}

// ---------------------------------------------------------------- like, scrolling, swipe

void UIMessage::OnClickLike() {
    if (!messageDataCache || InDelayShowTalk) return;
    History like(NodeType::Like, GlobalDefine::PlayerAccountID, 0, std::string(), {});
    messageDataCache->AddToHistory(like);
    // The entry is taken back out of the history, because MakeBubble accepts just the stored
    // element and not the local `like`.
    CreateMessageObject(*messageDataCache, messageDataCache->HistoryMessage.back());
    ResizeScrollviewContnet();
    if (isActiveAndEnabled()) StartRoutine(ScrollToBottom());
}

engine::Routine UIMessage::ScrollToBottom() {
    for (int i = 0; i < kOptionMoveFrames; ++i) {
        co_await engine::NextFrame{};
        SetScrollPosition(ScrollPosition() / kScrollEase);
    }
    // Dividing gets close to 0 without landing on it, so the end is set outright.
    SetScrollPosition(0);
}

void UIMessage::OnDragMove(engine::Vec2 delta, bool isHorizontal) {
    if (!isHorizontal) return;
    MessageScrollview->SetEnabled(false);
    panel_->DragMove(delta, isHorizontal);
}

void UIMessage::OnDragEnd(float length) {
    if (panel_->DragEnd(length)) Close();
    // At the top with older entries left, the page is asked for but not added yet. OnUpdate adds
    // it once the position has come back to kExpandPull or below; the height noted here lets it
    // keep the place.
    if (lastMessageIndex > 0 && ScrollPosition() >= 1) {
        beforeExpand = engine::ui::RectSize(*MessageContent).y;
        isAdjustAfterExpand = true;
    }
}

void UIMessage::OnUpdate(float dt) {
    panel_->Step(dt);
    if (isAdjustAfterExpand && ScrollPosition() <= kExpandPull) {
        SetBeforeMessage();
        // Moves the content by the height it gained, so the lines on view stay where they were:
        // from 1500 to 2300 that is 800. The height has to be read after SetBeforeMessage has
        // resized the content.
        MessageContent->rect().anchoredPosition.y = engine::ui::RectSize(*MessageContent).y - beforeExpand;
        isAdjustAfterExpand = false;
    }
    // Changes made since the last update share one refresh and layout here, however many bubbles
    // were added. It comes after the older page is added, so that page is drawn in the same
    // update.
    if (ContentUpdate) {
        list_->Refresh();
        engine::ui::ForceLayout(*MessageContent);
        ContentUpdate = false;
    }
}

float UIMessage::ScreenWidth() const { return engine::ui::RectSize(gameObject()).x; }

void UIMessage::SetScreenX(float x) {
    gameObject().rect().anchoredPosition.x = x;
}

// 1 is the top, with the oldest loaded line, and 0 the end, with the newest.
float UIMessage::ScrollPosition() const { return MessageScrollview->verticalNormalizedPosition(); }

void UIMessage::SetScrollPosition(float value) { MessageScrollview->SetVerticalNormalizedPosition(value); }

}  // namespace game
