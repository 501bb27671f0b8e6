/*
 * Shows the credits with a logo chosen by language and gives closing two meanings. Show(bool)
 * stores the mode and Close reads it: either the screen just closes, or a question decides between
 * closing and a new game.
 */
#include "game/screens/system/UICredits.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/GameRestart.h"
#include "game/base/LanguageCode.h"
#include "game/widgets/LanguageText.h"
#include "game/widgets/ScreenParts.h"
#include "game/screens/system/ConfirmBox.h"

namespace game {

void UICredits::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    LogoSpriteEN = props.String("LogoSpriteEN", "");
    LogoSpriteZH = props.String("LogoSpriteZH", "");
}

void UICredits::Bind(const ScreenParts& parts) {
    Logo = &parts.Get<engine::ui::Image>("Logo");
    parts.Get<engine::ui::Button>("Close").onClick.AddListener([this] { Close(); });
}

void UICredits::Show(bool Restart) {
    IsRestart = Restart;
    UIControllerBasic::Show();
    Logo->SetSprite(LanguageText::CurrentLanguage() == LanguageCode::ChineseTraditional ? LogoSpriteZH : LogoSpriteEN);
}

void UICredits::Close() {
    if (!IsRestart) {
        UIControllerBasic::Close();
        return;
    }
    // Answering no still closes the credits, only without restarting.
    AskToConfirm(RestartTextID, [this] { OnConfirmRestart(); }, [this] { UIControllerBasic::Close(); });
}

void UICredits::OnConfirmRestart() {
    // Calls the base Close directly, since this class's own Close would ask the question again.
    UIControllerBasic::Close();
    GameRestart::NewGame();
}

}  // namespace game
