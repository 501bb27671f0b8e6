/*
 * Fills one row of the chat list from a room and reports taps on it. SetMessage does the filling:
 * Preview turns the last history entry into rich text, and FitOneLine then cuts that text to the
 * label's width. The room is kept in messageDataCache, which is what OnClick later hands to the
 * callback.
 */
#include "game/screens/chat/UIMessageListComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/common/MentionText.h"
#include "game/story/MessageData.h"
#include "game/tables/TableController.h"

namespace game {

namespace {

// Shortens a one-line rich text from its end, a character at a time (markup kept whole), until
// it fits `width`, and ends it with an ellipsis.
void FitOneLine(engine::ui::Label& label, float width) {
    // A width of 0 or less leaves the text alone, as no cut could ever make it fit.
    if (width <= 0 || label.preferredWidth() <= width) return;
    std::string text = label.text();
    // The visible characters as byte ranges, tags skipped.
    std::vector<std::pair<std::size_t, std::size_t>> chars;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            // A '<' with no closing '>' is not a tag and falls through to be counted as an
            // ordinary character.
            if (end != std::string::npos) {
                i = end + 1;
                continue;
            }
        }
        // UTF-8 continuation bytes have the form 10xxxxxx; taking them along with their lead byte
        // means a cut can't split a character. A three-byte character at offset 4 becomes the
        // range (4, 3).
        std::size_t n = 1;
        while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
        chars.emplace_back(i, n);
        i += n;
    }
    // Cutting from the end keeps the byte offsets of the remaining characters valid. Tags behind
    // the cut survive, so "<b>Hello</b>" can become "<b>Hel…</b>" with its markup still closed. If
    // nothing fits, the label ends up with the ellipsis and the tags.
    while (!chars.empty()) {
        const auto [at, n] = chars.back();
        chars.pop_back();
        text.erase(at, n);
        // trailing blanks go with the cut
        std::string shown = text;
        // Blanks are trimmed and the ellipsis added in the copy only; doing it in `text` would
        // shift the ranges still in `chars`.
        std::size_t cut = at;
        while (cut > 0 && shown[cut - 1] == ' ') shown.erase(--cut, 1);
        shown.insert(cut, "\u2026");
        label.SetText(shown);
        if (label.preferredWidth() <= width) return;
    }
}

}  // namespace

void UIMessageListComponent::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    BackgroundUnreadColor = props.ColorValue("BackgroundUnreadColor", BackgroundUnreadColor);
}

void UIMessageListComponent::Bind(const ScreenParts& parts) {
    Background = &parts.Get<engine::ui::Image>("");
    Avatar = &parts.Get<engine::ui::Image>("Avatar");
    Account = &parts.Get<engine::ui::Label>("Account");
    PreviewContent = &parts.Get<engine::ui::Label>("PreviewContent");
    Unread = &parts.Get<engine::ui::Image>("Unread");
    UnreadCount = &parts.Get<engine::ui::Label>("Unread/UnreadCount");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClick(); });
}

// Text entries go through MentionText so that their Tags show as names. Like needs no table and
// yields a sprite tag, which FitOneLine treats as markup and never cuts. Kinds not listed give an
// empty preview, as do the table-based ones while there is no TableController.
std::string UIMessageListComponent::Preview(const History* last) {
    if (!last) return {};
    const TableController* tables = TableController::Instance();
    switch (last->Frame) {
        case NodeType::Text:
            return tables ? MentionText(*tables, last->MessageContent, last->Tags) : std::string();
        case NodeType::Image:
            return tables ? tables->GetLocaliztionText(10003) : std::string();
        case NodeType::Like:
            return "<sprite name=EM22>";
        case NodeType::Sticker:
            return tables ? tables->GetLocaliztionText(10052) : std::string();
        default:
            return {};
    }
}

void UIMessageListComponent::SetMessage(const std::shared_ptr<MessageData>& messageData) {
    const TableController* tables = TableController::Instance();
    // With no avatar found, the picture is left as it was.
    if (auto avatar = ImageLoader::GetAvatarByID(messageData->ChatRoomID)) Avatar->SetSprite(avatar->path);
    Account->SetText(tables ? tables->GetAccountText(messageData->ChatRoomID) : std::string());
    PreviewContent->SetText(Preview(messageData->GetLastLine()));
    // Has to follow SetText, because it measures and shortens the text the label holds at that
    // moment.
    FitOneLine(*PreviewContent, engine::ui::RectSize(PreviewContent->gameObject()).x);
    const std::int32_t unread = messageData->GetUnreadCount();
    Unread->gameObject().SetActive(unread > 0);
    UnreadCount->gameObject().SetActive(unread > 0);
    // Rows are reused, so the white for a room with nothing unread must be set explicitly or the
    // unread colour would stay.
    Background->color = unread > 0 ? BackgroundUnreadColor : engine::ui::Color{1, 1, 1, 1};
    UnreadCount->SetText(std::to_string(unread));
    messageDataCache = messageData;
}

void UIMessageListComponent::OnClick() {
    if (OnClickCallback) OnClickCallback(messageDataCache);
}

}  // namespace game
