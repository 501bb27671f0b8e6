/*
 * Fills one line of the reply popup from a table row and reports a tap as that row's id. Bind has
 * to run before SetData, which writes through the part pointers stored there. SetData keeps both
 * the callback and the id, so OnClick needs no table access later.
 */
#include "game/screens/social/UICommentPopupComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "game/core/ImageLoader.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/common/MentionText.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/TableController.h"

#include <algorithm>

namespace game {

void UICommentPopupComponent::Bind(const ScreenParts& parts) {
    Icon = &parts.Get<engine::ui::Image>("Icon");
    Name = &parts.Get<engine::ui::Label>("Name");
    Content = &parts.Get<engine::ui::Label>("Content");
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClick(); });
}

void UICommentPopupComponent::SetData(const PostContextTableData& data, std::function<void(std::int32_t)> callback) {
    if (auto avatar = ImageLoader::GetAvatarByID(data.AccountID)) Icon->SetSprite(avatar->path);
    if (const TableController* tables = TableController::Instance()) {
        Name->SetText(tables->GetAccountText(data.AccountID));
        Content->SetText(MentionText(*tables, data.PostContentTID, data.TagName));
    }
    clickCallback = std::move(callback);
    id = data.Id;
    // the line grows with its text
    const float textHeight = Content->preferredHeight();
    engine::ui::SetSizeWithCurrentAnchors(Content->gameObject(), 1, textHeight);
    const float top = -Content->gameObject().rect().anchoredPosition.y;
    // The text hangs below the line's top at a negative y, so top is the space above it. A text at
    // -60 with height 100 gives 60 + 100 + 30 = 190; with height 40 the sum is 130 and the line
    // stays at 140.
    engine::ui::SetSizeWithCurrentAnchors(gameObject(), 1, std::max(140.0f, top + textHeight + 30));
}

void UICommentPopupComponent::OnClick() {
    if (clickCallback) clickCallback(id);
}

}  // namespace game
