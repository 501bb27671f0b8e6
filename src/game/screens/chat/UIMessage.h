#pragma once
// The conversation screen: one chat room as a phone messenger conversation. Bubbles scroll in a
// vertical list; after the player answers, new messages appear one at a time with a typing
// indicator between them (paced by the message-waiting setting); the answers come up on a panel
// that slides up from the bottom (text answers, or pictures); pulling past the top loads older
// messages thirty at a time; the screen slides in from the right and closes when swiped right.
#include "engine/core/Routine.h"
#include "game/framework/UIControllerBasic.h"
#include "game/screens/common/SlidePanel.h"
#include "game/story/MessageNode.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Label;
class PropertyReader;
class RecycledList;
class ScrollRect;
class TemplateBuild;
class TemplateFactory;
class UiSystem;
}  // namespace engine::ui

namespace game {

class DragFallbackReciever;
class MessageData;
class ScreenParts;
class UIMessageComponent;
struct History;

// One bubble of the conversation: the history entry it draws and how. Only the bubbles near the
// view are made as objects (the list recycles them); each row keeps what drawing one needs.
struct BubbleRow {
    std::int32_t history = 0;  // index in the room's history
    std::int32_t account = 0;  // the account drawn
    NodeType frame = NodeType::None;
    bool showName = false;
    bool player = false;       // drawn from the player's template
    std::int32_t accountID() const { return account; }
    NodeType frameType() const { return frame; }
};

class UIMessage : public UIControllerBasic {
public:
    static constexpr int kPageSize = 30;               // bubbles made at opening and per older page
    static constexpr float kContentTop = 100;          // room above and below the bubbles
    static constexpr float kContentBottom = 80;
    static constexpr float kBubbleGap = 2;
    static constexpr int kOptionMoveFrames = 15;
    static constexpr float kOptionGap = 30;
    static constexpr float kOptionPadWidth = 80;
    static constexpr float kOptionPadHeight = 48;
    static constexpr float kOptionTextMaxWidth = 860;  // a longer answer wraps
    static constexpr float kScrollEase = 1.2f;         // the scroll position is divided by it per frame
    static constexpr float kCloseSwipe = 150;          // last movement of a swipe that closes at once
    static constexpr float kExpandPull = 1.07f;        // the older page loads once released to this

    void ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild& build);
    void Bind(const ScreenParts& parts);

    void Show() override;
    void SetTalk(const std::shared_ptr<MessageData>& data);
    void Close() override;
    void OnPressBackButton() override;
    void PlayUIAnimation(bool isShow) override;

    void OnSelectOption(const MessageNodePtr& data);
    void OnClickLike();
    void OnDragMove(engine::Vec2 delta, bool isHorizontal);
    void OnDragEnd(float length);

    // Adds the bubble of `history` at the bottom (made as an object once it comes near the view).
    void CreateMessageObject(const MessageData& data, const History& history);
    void ResizeScrollviewContnet();
    void FitListToBody();
    void SetOptions(const std::vector<MessageNodePtr>& datalist);
    void SetBeforeMessage();
    void ScrollToLastRead();
    void CleanTalk();

    engine::Routine DelayShowTalk(std::shared_ptr<MessageData> data);
    engine::Routine OptionMoveProcess(bool show, float height);
    engine::Routine PlayUIAnimationProcess(bool isShow);
    engine::Routine ScrollToBottom();
    engine::Routine DelayResizeScrollviewContnet();

    // The pause with the typing indicator before a text of `characters` characters, waiting on.
    static float TypingSeconds(std::size_t characters);

    // The room shown (null before SetTalk).
    const std::shared_ptr<MessageData>& room() const { return messageDataCache; }
    // The bubbles, top to bottom (drawn or not), and the answers offered.
    const std::vector<BubbleRow>& bubbles() const { return MessageObjectList; }
    // The drawn bubble of row `index`, or null while it is away from the view.
    UIMessageComponent* bubbleAt(std::size_t index) const;
    // The height row `index` takes in the list.
    float bubbleHeight(std::size_t index) const;
    const std::vector<engine::Object*>& options() const { return OptionObjectList; }
    // The panel of answers is up.
    bool optionsOpen() const { return IsOptionOpened; }
    // New lines are being revealed one by one (DelayShowTalk runs).
    bool revealing() const { return InDelayShowTalk; }
    // An older page came above and the list is being put back where the reader was.
    bool adjustingAfterExpand() const { return isAdjustAfterExpand; }
    // The room's history index of the top bubble, and of the first entry not read at opening.
    std::int32_t firstShownIndex() const { return lastMessageIndex; }
    std::int32_t firstUnreadIndex() const { return lastReadIndex; }

protected:
    void OnUpdate(float dt) override;

private:
    // ---- parts of the template
    engine::ui::ScrollRect* MessageScrollview = nullptr;
    engine::Object* MessageContent = nullptr;
    engine::Object* OptionContent = nullptr;
    engine::Object* ImageOptionContent = nullptr;
    engine::ui::Label* AccountName = nullptr;
    engine::Object* OptionLayout = nullptr;
    engine::ui::Image* TalkLayoutBackground = nullptr;
    engine::Object* TypingText = nullptr;
    engine::ui::Image* TypingAvatar = nullptr;  // the avatar of the one typing
    std::string otherBubbleTemplate = "MessageBubbleOther";
    std::string playerBubbleTemplate = "MessageBubblePlayer";
    std::string optionTemplate = "MessageOption";
    std::string imageOptionTemplate = "MessageImageOption";

    // ---- run-time state
    std::vector<BubbleRow> MessageObjectList;  // the bubbles, top to bottom
    std::vector<engine::Object*> OptionObjectList;
    std::shared_ptr<MessageData> messageDataCache;
    bool IsOptionOpened = false;
    bool InDelayShowTalk = false;
    bool isPlayingAnimation = false;
    bool isAdjustAfterExpand = false;
    float beforeExpand = 0;
    std::int32_t lastMessageIndex = 0;
    bool ContentUpdate = false;
    std::int32_t lastReadIndex = 0;
    bool isScrollToLastRead = false;


    // A bubble for `history` placed at `index` among the rows (appended when -1); `above` is the
    // row just above it, whose account decides whether the name shows.
    const BubbleRow* MakeBubble(const MessageData& data, const History& history, const BubbleRow* above, std::ptrdiff_t index);
    // The list's side: a new bubble object, and a row drawn on one.
    engine::Object* MakeBubbleObject(int kind, engine::Object& parent);
    void DrawRow(engine::Object& bubble, std::size_t index);
    // The height a row's drawing takes, when a row with the same drawing was measured before.
    std::string HeightKey(const BubbleRow& row) const;
    float ScreenWidth() const;
    void SetScreenX(float x);
    float ScrollPosition() const;
    void SetScrollPosition(float value);
    engine::Object* MakeFromTemplate(const std::string& name, engine::Object& parent);
    void StartOptionMove(bool show, float height);

    // Ends a slide that is under way at once, as if it had run to its end.
    void FinishSlide();

    engine::ui::TemplateFactory* templates_ = nullptr;
    engine::ui::UiSystem* system_ = nullptr;
    engine::ui::RecycledList* list_ = nullptr;
    std::unordered_map<std::string, float> heights_;  // measured heights by HeightKey
    const MessageData* rowsRoom_ = nullptr;            // the room whose history the rows draw
    engine::RoutineHandle slide_;
    bool slideShows_ = false;  // the slide under way brings the screen in
    DragFallbackReciever* dragReceiver_ = nullptr;
    std::optional<SlidePanel> panel_;  // the swipe to close and the roll back
    engine::RoutineHandle optionMove_;
};

}  // namespace game
