/*
 * Runs the game's UI on a headless display and answers chats by tapping its buttons with
 * play-script steps. Attach builds the screens and hooks them into the engine's frame, so each
 * frame the session runs afterwards takes them through input, layout and rendering. The other
 * methods move the game on only by running such frames, either under a script or while waiting for
 * an object. Attach must come before ConfirmLoading and Answer, which use the screens unchecked;
 * both return a problem text, or nothing on success.
 */
#include "ScreenFrontend.h"

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/sdl/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PlayScript.h"
#include "engine/ui/UiSystem.h"
#include "game/app/GameApp.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/framework/UIControllerBasic.h"

#include <SDL.h>
#include <fmt/format.h>

namespace autoplay {

namespace {
constexpr int kWidth = 540, kHeight = 960;
// WaitActive counts each frame it runs as this much time, and the frame limit in RunScript assumes
// the same 90 frames a second.
constexpr float kFrame = 1.0f / 90.0f;
constexpr float kAnswersAppearWithin = 40.0f;  // seconds of game time, the typing pauses included
}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the runner
// and the app go before the UI they were given, and the UI before its audio and the display's
// renderer.
struct ScreenFrontend::Screens {
    engine::Display display{{.headless = true, .width = kWidth, .height = kHeight}};
    std::unique_ptr<engine::audio::NullAudioBackend> audio;
    std::unique_ptr<engine::ui::UiSystem> ui;
    // Not owned here: the UI creates it in the engine's scene.
    engine::ui::Canvas* canvas = nullptr;
    std::unique_ptr<game::GameApp> app;
    std::unique_ptr<engine::ui::PlayScriptRunner> runner;
};

ScreenFrontend::ScreenFrontend() {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) throw std::runtime_error(std::string("SDL: ") + SDL_GetError());
}

ScreenFrontend::~ScreenFrontend() {
    // Members would otherwise be destroyed after this body, and so after SDL_Quit, while the
    // display still holds its renderer.
    screens_.reset();
    SDL_Quit();
}

// The hooks keep a plain pointer to the screens, so this engine must run no more frames once
// Detach has destroyed them.
void ScreenFrontend::Attach(game::GameSession& session) {
    engine::Engine& engine = session.engine();
    screens_ = std::make_unique<Screens>();
    Screens& s = *screens_;
    engine.platform().SetDisplaySize(kWidth, kHeight);
    s.audio = std::make_unique<engine::audio::NullAudioBackend>(engine.time());
    s.ui = std::make_unique<engine::ui::UiSystem>(
        engine.resources(),
        engine::ui::UiConfig{.renderer = s.display.renderer(), .language = engine.platform().Language(), .audio = s.audio.get()});
    s.ui->SetScreenSize(kWidth, kHeight);
    s.canvas = &s.ui->CreateCanvas(engine.scene(), "Canvas");
    s.canvas->matchWidthOrHeight = engine::ui::Canvas::FittedMatch(float(kWidth), float(kHeight), 0.0f);
    game::GameApp::RegisterTypes(s.ui->templates());
    s.app = std::make_unique<game::GameApp>(session, *s.ui, *s.canvas);
    s.app->Start();
    Screens* screens = screens_.get();
    engine.AddInputHook([screens, &engine] {
        // The runner exists only during RunScript; frames run by WaitActive find it null and go on
        // without scripted input. It comes before InputStep so that its input belongs to the same
        // frame.
        if (screens->runner) screens->runner->BeginFrame();
        screens->ui->InputStep(engine.scene());
        if (screens->ui->events().backKeyDown()) engine.input().PressKey(engine::KeyCode::Escape);
    });
    engine.AddLayoutHook([screens, &engine] { screens->ui->LayoutStep(engine.scene()); });
    engine.AddRenderHook([screens, &engine] {
        screens->display.Clear({0x1b, 0x1d, 0x2a, 0xff});
        screens->ui->RenderStep(engine.scene());
        if (screens->runner) screens->runner->AfterRender();
    });
}

void ScreenFrontend::Detach() { screens_.reset(); }

// Runs the steps to their end, a failure or the frame limit, and returns the script's own error
// ahead of the general message. The runner is dropped in each of these cases, so later frames do
// not touch it.
std::optional<std::string> ScreenFrontend::RunScript(game::GameSession& session, const std::string& steps) {
    Screens& s = *screens_;
    engine::Engine& engine = session.engine();
    s.runner = std::make_unique<engine::ui::PlayScriptRunner>(engine::ui::PlayScript::Parse(steps, "autoplay"), *s.ui, engine.scene(),
                                                              engine.time(), engine::ui::PlayScriptRunner::Hooks{}, std::filesystem::path{});
    // At most 5400 frames, which is 60 seconds at 90 frames a second.
    for (int frame = 0; frame < 90 * 60 && !s.runner->finished(); ++frame) session.RunFrame();
    std::optional<std::string> problem;
    if (s.runner->failed()) problem = s.runner->error();
    else if (!s.runner->finished()) problem = "the screens' steps did not finish: " + steps;
    s.runner.reset();
    return problem;
}

bool ScreenFrontend::WaitActive(game::GameSession& session, const std::string& path, float seconds) {
    for (float t = 0; t < seconds; t += kFrame) {
        // Looked up again on each pass because the object may not exist yet; a missing one counts
        // as inactive. The check comes before the frame, so an object already active costs no game
        // time.
        const engine::Object* o = engine::ui::FindByScriptPath(screens_->canvas->gameObject(), path);
        if (o && o->activeInHierarchy()) return true;
        session.RunFrame();
    }
    return false;
}

std::optional<std::string> ScreenFrontend::ConfirmLoading(game::GameSession& session) {
    if (!WaitActive(session, "Loading/Confirm", 5.0f)) return "the loading screen's confirm button never showed";
    // After the confirmation the script also leaves the newsfeed by its back button.
    return RunScript(session, "tap Loading/Confirm\nwait 0.5\ntap Newsfeed/Header/Back\nwait 0.5\n");
}

// Gives up after six presses, and also stops when there is no controller or its stack is empty.
// The script's result is ignored, so the caller does not learn whether home was reached.
void ScreenFrontend::BackToHome(game::GameSession& session) {
    for (int i = 0; i < 6; ++i) {
        const game::UIController* screens = game::UIController::Instance();
        if (!screens || screens->stack().empty() || screens->stack().back()->uiTag == game::UITAG::Main) return;
        RunScript(session, "key escape\nwait 0.8\n");
    }
}

// The room index serves both the session's MessageList and the components of the chat list on the
// screen, so the two must be in the same order.
std::optional<std::string> ScreenFrontend::Answer(game::GameSession& session, std::size_t room, std::size_t option) {
    const auto& rooms = session.player().gameData->MessageList;
    if (room >= rooms.size()) return "no such room in the chat list";
    const auto target = rooms[room];
    const auto options = target->GetOptions();
    if (option >= options.size()) return "no such answer";
    // The first option decides for all of them which kind of button to tap. It exists, since the
    // check above has refused an empty list.
    const bool pictures = options.front()->NodeType == game::NodeType::Image;
    const game::MessageNodePtr before = target->CurrentNode;
    std::optional<std::string> problem =
        RunScript(session, fmt::format("tap Main/Dock/Message\nwait 0.5\n"
                                       "tap MessageList/TalkLayer/Scroll/ListRoot/MessageListComponent[{}]\nwait 0.5\n",
                                       room));
    const std::string button = pictures
                                   ? fmt::format("Message/Body/OptionLayout/ImageOptionContent/MessageImageOption[{}]", option)
                                   : fmt::format("Message/Body/OptionLayout/OptionContent/MessageOption[{}]", option);
    // The answer buttons show only after the typing pauses, hence the long wait. Each step runs
    // only if those before it succeeded, so the first problem is the one returned.
    if (!problem && !WaitActive(session, button, kAnswersAppearWithin)) problem = "answer button " + button + " never showed";
    if (!problem) problem = RunScript(session, "tap " + button + "\nwait 0.5\n");
    // Done after a failure too, because the next answer starts from the dock of the home screen.
    BackToHome(session);
    // A tap can succeed as a script step and still choose nothing; an unchanged current node shows
    // that.
    if (!problem && target->CurrentNode == before) problem = "the answer tapped on the screen did not reach the room";
    return problem;
}

}  // namespace autoplay
