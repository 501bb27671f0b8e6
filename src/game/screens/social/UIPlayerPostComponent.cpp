/*
 * Fills one post preview from a PostData: the author's avatar and name, a picture if the post
 * names one, and the text. SetPost uses the parts without checking them, so Bind has to run first.
 */
#include "game/screens/social/UIPlayerPostComponent.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMath.h"
#include "game/core/ImageLoader.h"
#include "game/data/PostData.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/common/MentionText.h"
#include "game/tables/TableController.h"

namespace game {

void UIPlayerPostComponent::Bind(const ScreenParts& parts) {
    Avatar = &parts.Get<engine::ui::Image>("Avatar");
    PlayerName = &parts.Get<engine::ui::Label>("PlayerName");
    PostImage = &parts.Get<engine::ui::Image>("PostImage");
    ContentText = &parts.Get<engine::ui::Label>("ContentText");
}

void UIPlayerPostComponent::SetPost(const PostData& data) {
    const std::int32_t author = data.AccountID();
    if (auto picture = ImageLoader::GetAvatarByID(author)) Avatar->SetSprite(picture->path);
    const TableController* tables = TableController::Instance();
    if (tables) PlayerName->SetText(tables->GetAccountText(author));
    const std::string& imageName = data.ImageName();
    // Switched both ways on each call, so a component that is filled again shows its picture after
    // a post that had none.
    PostImage->gameObject().SetActive(!imageName.empty());
    if (!imageName.empty()) {
        if (auto picture = ImageLoader::LoadPostImage(imageName)) PostImage->SetSprite(picture->path);
    }
    if (tables) ContentText->SetText(MentionText(*tables, data.ContentID(), data.TagName()));
    // The mesh is rebuilt before the height is read, so that preferredHeight measures the text
    // just set and the label is sized to it.
    ContentText->ForceMeshUpdate();
    engine::ui::SetSizeWithCurrentAnchors(ContentText->gameObject(), 1, ContentText->preferredHeight());
}

}  // namespace game
