/*
 * Ties the type names used in the social templates to the components they create. Screens go
 * through RegisterScreen. Item parts go through RegisterPart, which adds the component, lets it
 * read its properties and hands its Bind to the build as a later step, because the child objects
 * it looks for may not exist yet. The names are plain text that must match the templates' "type"
 * values, so a class and its templates have to be renamed together.
 */
#include "game/screens/social/SocialScreens.h"

#include "game/widgets/ScreenMaker.h"
#include "game/screens/social/EmojiChoice.h"
#include "game/screens/social/NewsfeedPostVoteOption.h"
#include "game/screens/social/PressRelay.h"
#include "game/screens/social/UICommentPopup.h"
#include "game/screens/social/UICommentPopupComponent.h"
#include "game/screens/social/UIImagePopup.h"
#include "game/screens/social/UINewsfeed.h"
#include "game/screens/social/UINewsfeed_Post.h"
#include "game/screens/social/UINewsfeed_Post_Comment.h"
#include "game/screens/social/UINewsfeed_SinglePost.h"
#include "game/screens/social/UINotificationComponent.h"
#include "game/screens/social/UINotificationList.h"
#include "game/screens/social/UIPlayerPost.h"
#include "game/screens/social/UIPlayerPostComponent.h"
#include "game/screens/social/UIPostPopup.h"
#include "game/screens/social/UIProfile.h"
#include "game/screens/social/UIPushNotification.h"

namespace game {

void RegisterSocialScreens(engine::ui::TemplateFactory& f) {
    RegisterScreen<UINewsfeed>(f, "UINewsfeed");
    RegisterScreen<UICommentPopup>(f, "UICommentPopup");
    RegisterScreen<UINewsfeed_SinglePost>(f, "UINewsfeed_SinglePost");
    RegisterScreen<UIProfile>(f, "UIProfile");
    RegisterScreen<UIPlayerPost>(f, "UIPlayerPost");
    RegisterScreen<UIPostPopup>(f, "UIPostPopup");
    RegisterScreen<UIPushNotification>(f, "UIPushNotification");
    RegisterScreen<UINotificationList>(f, "UINotificationList");
    RegisterScreen<UIImagePopup>(f, "UIImagePopup");

    // RegisterPart compiles only for a class with a Bind that takes ScreenParts; ReadProperties is
    // optional and detected at compile time.
    RegisterPart<UINewsfeed_Post>(f, "UINewsfeed_Post");
    RegisterPart<NewsfeedPostVoteOption>(f, "NewsfeedPostVoteOption");
    RegisterPart<UINewsfeed_Post_Comment>(f, "UINewsfeed_Post_Comment");
    RegisterPart<UICommentPopupComponent>(f, "UICommentPopupComponent");
    RegisterPart<UIPlayerPostComponent>(f, "UIPlayerPostComponent");
    RegisterPart<UINotificationComponent>(f, "UINotificationComponent");
    // These two components have no Bind, so they are added directly. Their callbacks stay empty
    // until an owner sets them, as WireEmojiPanel does for EmojiChoice.
    f.Register("PressRelay", [](engine::Object& o, engine::ui::PropertyReader&, engine::ui::TemplateBuild&) { o.AddComponent<PressRelay>(); });
    f.Register("EmojiChoice", [](engine::Object& o, engine::ui::PropertyReader&, engine::ui::TemplateBuild&) { o.AddComponent<EmojiChoice>(); });
}

}  // namespace game
