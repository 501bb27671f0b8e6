/*
 * Shows the title with the logo for the player's language, plays its theme, and starts the game on
 * the first tap. Bind must come before the screen is enabled, because OnEnable uses the logo
 * unchecked. Both buttons lead to OnClickConfirm, and started_ lets only one call through.
 */
#include "game/screens/system/UILoading.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateFactory.h"
#include "game/base/LanguageCode.h"
#include "game/widgets/LanguageText.h"
#include "game/core/GameController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/ScreenParts.h"

namespace game {

void UILoading::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    LogoSpriteEN = props.String("LogoSpriteEN", "");
    LogoSpriteZH = props.String("LogoSpriteZH", "");
}

void UILoading::Bind(const ScreenParts& parts) {
    Logo = &parts.Get<engine::ui::Image>("Logo");
    SelfAnimator = parts.root().GetComponent<engine::ui::Animator>();
    parts.Get<engine::ui::Button>("Confirm").onClick.AddListener([this] { OnClickConfirm(); });
    // the title says "Tap to start": the whole screen is the button too
    parts.Get<engine::ui::Button>("").onClick.AddListener([this] { OnClickConfirm(); });
}

void UILoading::OnEnable() {
    // Reset on each enabling, so the title can start the game again when it is shown another time.
    started_ = false;
    const bool chinese = LanguageText::CurrentLanguage() == LanguageCode::ChineseTraditional;
    Logo->SetSprite(chinese ? LogoSpriteZH : LogoSpriteEN);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBGM(Theme, true, true);
}

void UILoading::OnClickConfirm() {
    if (started_) return;  // one start, whichever part of the screen was tapped
    // Set before closing and switching state, so a further tap during either is already ignored.
    started_ = true;
    Close();
    if (GameController* game = GameController::Instance()) game->SwitchGameState(GameState::Gameplay);
}

}  // namespace game
