/*
 * Shows the current settings and stores each change as soon as it is clicked. Fill copies the
 * values from PlayerController and ComfortSettings into the widgets; a click handler reads the old
 * value, stores the new one and then redraws its own widget. The sound, music, message and
 * language handlers do nothing without a player and its game data, while reduced motion and text
 * size go through ComfortSettings alone. A new language or text size is also carried to the texts
 * in the scene and to the other open screens. The remaining buttons lead to other screens or, once
 * confirmed, to a new game.
 */
#include "game/screens/system/UISetting.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TemplateFactory.h"
#include "game/core/ComfortSettings.h"
#include "game/core/GameController.h"
#include "game/core/GameRestart.h"
#include "game/base/LanguageCode.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/widgets/LanguageText.h"
#include "game/widgets/ReaderTextScale.h"
#include "game/widgets/ScreenParts.h"
#include "game/widgets/TMPTextAdjustment.h"
#include "game/screens/home/UIMain.h"
#include "game/screens/system/ConfirmBox.h"
#include "game/screens/system/UICredits.h"

namespace game {

namespace {

std::string TextSizeName(TextSizeStep step, bool chinese) {
    switch (step) {
        case TextSizeStep::Small: return chinese ? "小" : "Small";
        case TextSizeStep::Large: return chinese ? "大" : "Large";
        // Shares the return below with any value that is not a listed step, so the caption is
        // never empty.
        case TextSizeStep::Standard: break;
    }
    return chinese ? "標準" : "Standard";
}

// Gives an empty list when no engine is current, so loops over the result simply do nothing.
template <class T> std::vector<T*> ActiveInScene() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->scene().FindObjectsOfType<T>() : std::vector<T*>{};
}

}  // namespace

void UISetting::ReadProperties(engine::ui::PropertyReader& props, engine::ui::TemplateBuild&) {
    ToggleOn = props.String("ToggleOn", "");
    ToggleOff = props.String("ToggleOff", "");
}

void UISetting::Bind(const ScreenParts& parts) {
    using engine::ui::Button;
    // Finds a button, ties its click to a member function and returns it for the fields that keep
    // it. The member pointer is captured by value because the listener runs long after this call
    // has returned.
    auto wire = [&](const char* path, void (UISetting::*click)()) -> Button& {
        Button& b = parts.Get<Button>(path);
        b.onClick.AddListener([this, click] { (this->*click)(); });
        return b;
    };
    Music = &wire("Panel/Music/Switch", &UISetting::OnClickMusic);
    Sound = &wire("Panel/Sound/Switch", &UISetting::OnClickSoundEffect);
    MessageWating = &wire("Panel/MessageWating/Switch", &UISetting::OnClicWatingMessage);
    ReducedMotion = &wire("Panel/ReducedMotion/Switch", &UISetting::OnClickReducedMotion);
    wire("Panel/Language/Button", &UISetting::OnClickLanguage);
    LangButton = &parts.Get<engine::ui::Label>("Panel/Language/Button/Caption");
    wire("Panel/TextSize/Button", &UISetting::OnClickTextSize);
    TextSizeCaption = &parts.Get<engine::ui::Label>("Panel/TextSize/Button/Caption");
    wire("Panel/Records", &UISetting::OnClickRecrodList);
    wire("Panel/Achievements", &UISetting::OnClickAchievement);
    wire("Panel/Credits", &UISetting::OnClickCredits);
    wire("Panel/Reset", &UISetting::OnClickResetRecord);
    // The object is kept rather than the button, since Fill only switches its visibility.
    DebugButton = &wire("Panel/Debug", &UISetting::OnClickDebugButton).gameObject();
    // Looked up with Find and checked, so a template without a back button can still be bound.
    if (auto* back = parts.Find<Button>("Header/Back")) back->onClick.AddListener([this] { Close(); });
}


void UISetting::Show() {
    // Filled before the base class shows the screen, so it does not come up with the values of an
    // earlier showing.
    Fill();
    UIControllerBasic::Show();
}

void UISetting::Fill() {
    const PlayerController* player = PlayerController::Instance();
    // Without game data nothing below runs, so the comfort switches, the captions and the debug
    // button keep their state too.
    if (!player || !player->gameData) return;
    ShowSwitch(*Sound, player->GetSoundEffect());
    ShowSwitch(*Music, player->GetMusic());
    ShowSwitch(*MessageWating, player->GetMessageWaiting());
    ShowSwitch(*ReducedMotion, ComfortSettings::GetReducedMotion());
    LangButton->SetText(player->gameData->Language == LanguageCode::English ? EnglishCaption : ChineseCaption);
    ShowTextSize();
    // The console is for development only: hidden unless the game was started with --debug.
    const std::vector<GameController*> games = ActiveInScene<GameController>();
    // The test for an empty list must stay first: front() on an empty vector is undefined.
    DebugButton->SetActive(!games.empty() && games.front()->DebugConsole());
}

void UISetting::ShowSwitch(engine::ui::Button& button, bool on) {
    // A button without an image of its own is left as it is.
    if (auto* image = button.GetComponent<engine::ui::Image>()) image->SetSprite(on ? ToggleOn : ToggleOff);
}

void UISetting::ShowTextSize() {
    const PlayerController* player = PlayerController::Instance();
    const bool chinese = player && player->gameData && player->gameData->Language == LanguageCode::ChineseTraditional;
    TextSizeCaption->SetText(TextSizeName(ComfortSettings::GetTextSize(), chinese));
}

void UISetting::OnClickSoundEffect() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const bool was = player->GetSoundEffect();
    player->SetSoundEffect(!was);
    // `was` is the state before the click: effects that were on go to volume 0, effects that were
    // off go to 100. Without an AudioManager the setting is still stored and shown.
    if (AudioManager* audio = AudioManager::Instance()) audio->UpdateEffectVolume(was ? 0.0f : 100.0f);
    ShowSwitch(*Sound, !was);
}

void UISetting::OnClickMusic() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const bool was = player->GetMusic();
    player->SetMusic(!was);
    if (AudioManager* audio = AudioManager::Instance()) audio->UpdateBGMVolume(was ? 0.0f : 100.0f);
    ShowSwitch(*Music, !was);
}

void UISetting::OnClicWatingMessage() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    const bool was = player->GetMessageWaiting();
    player->SetMessageWaiting(!was);
    ShowSwitch(*MessageWating, !was);
}

void UISetting::OnClickReducedMotion() {
    const bool was = ComfortSettings::GetReducedMotion();
    ComfortSettings::SetReducedMotion(!was);
    ShowSwitch(*ReducedMotion, !was);
}

void UISetting::OnClickTextSize() {
    // Stored before anything is redrawn, because ShowTextSize reads the size back from
    // ComfortSettings.
    ComfortSettings::SetTextSize(ComfortSettings::NextTextSize(ComfortSettings::GetTextSize()));
    ShowTextSize();
    // Screens made later read the size when they become active; the open ones now.
    for (ReaderTextScale* scale : ActiveInScene<ReaderTextScale>()) scale->Refresh();
    for (UIControllerBasic* screen : controller().stack()) {
        // This screen is left out because its only text size display, the caption, was redrawn
        // above.
        if (screen != this) screen->UpdatePage();
    }
}

void UISetting::OnClickLanguage() {
    PlayerController* player = PlayerController::Instance();
    if (!player || !player->gameData) return;
    // A reference into the game data, so the assignment below changes the stored language itself,
    // and ShowTextSize already sees the new value.
    std::int32_t& language = player->gameData->Language;
    // Any value other than English turns into English, so an unexpected one is put right by the
    // first click.
    language = language == LanguageCode::English ? LanguageCode::ChineseTraditional : LanguageCode::English;
    LangButton->SetText(language == LanguageCode::English ? EnglishCaption : ChineseCaption);
    // The name of the size is itself translated: "Large" has to become "大" although the size did
    // not change.
    ShowTextSize();
    for (TMPTextAdjustment* text : ActiveInScene<TMPTextAdjustment>()) text->ReEnable();
    for (LanguageText* text : ActiveInScene<LanguageText>()) text->Refresh();
    UIController& ui = controller();
    // The main screen's logo and card are redone by direct calls, and skipped when the controller
    // has no such screen.
    if (auto* home = ui.GetController<UIMain>(UITAG::Main)) {
        home->SetLogo();
        home->FillCard();
    }
    player->isPostDataDirty = true;
    // Screens below this one fill themselves again, so what they show is in the new language.
    const std::vector<UIControllerBasic*> open = ui.stack();
    // `open` is a copy of the stack, so a screen that opens or closes another in UpdatePage cannot
    // invalidate this loop.
    for (UIControllerBasic* screen : open) {
        if (screen != this) screen->UpdatePage();
    }
}

void UISetting::OnClickResetRecord() { AskToConfirm(ResetTextID, [this] { OnConfrimReset(); }); }

void UISetting::OnConfrimReset() {
    Close();
    GameRestart::NewGame();
}

void UISetting::OnClickCredits() {
    // Opened through its own Show, which takes an argument, and not by tag through ShowUI like the
    // screens below.
    if (auto* credits = controller().GetController<UICredits>(UITAG::Credits)) credits->Show(false);
}

void UISetting::OnClickRecrodList() { controller().ShowUI(UITAG::RecorderList); }

void UISetting::OnClickAchievement() { controller().ShowUI(UITAG::AchievementPopup); }

void UISetting::OnClickDebugButton() { controller().ShowUI(UITAG::DebugPopup); }

}  // namespace game
