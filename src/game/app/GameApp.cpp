/*
 * Sets up the game in the engine's scene and gives a play script a view of it. Start puts the
 * screen registry on the canvas, creates the lasting audio objects and then starts the session,
 * whose controller gets the audio manager. The dump and screen functions are static and need no
 * GameApp: they look up the running engine or the registry at each call and answer with a default
 * value or an error text when it is absent.
 */
#include "game/app/GameApp.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/framework/UIController.h"
#include "game/widgets/AudioManager.h"
#include "game/screens/ScreenTypes.h"
#include "game/screens/chat/RoomMessageTone.h"
#include "game/save/SaveJson.h"
#include "game/screens/system/StandInScreen.h"

#include <fmt/format.h>

#include <fstream>

namespace game {

namespace {

// Indexed by the value of GameState, so the order must follow the enum; DumpText writes "None" for
// a value beyond the end.
constexpr std::string_view kStateNames[] = {"None", "Init", "Loading", "Gameplay"};

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b".
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Shifts nested JSON two spaces right after each line break; the first line stays as it is because
// it follows a key. Trailing spaces and breaks go, so the caller can add its own ending.
std::string Indented(const std::string& json) {
    std::string out;
    for (char c : json) {
        out += c;
        if (c == '\n') out += "  ";
    }
    while (!out.empty() && (out.back() == ' ' || out.back() == '\n')) out.pop_back();
    return out;
}

}  // namespace

GameApp::GameApp(GameSession& session, engine::ui::UiSystem& ui, engine::ui::Canvas& canvas)
    : session_(session), ui_(ui), canvas_(canvas) {}

void GameApp::RegisterTypes(engine::ui::TemplateFactory& factory) { RegisterScreenTypes(factory); }

void GameApp::Start(bool debug) {
    // The screen registry, on the canvas that holds every screen.
    UIController& screens = canvas_.gameObject().AddComponent<UIController>();
    screens.SetScreenLoader(TemplateScreenLoader(ui_.templates()));
    screens.SetStandInMaker(StandInScreen::Maker());
    screens.InitScene();
    engine::Engine& engine = session_.engine();
    if (auto match = UIController::CanvasMatchFor(engine.platform().DisplayWidth(), engine.platform().DisplayHeight()))
        canvas_.matchWidthOrHeight = *match;

    engine::Scene& scene = engine.scene();
    AudioManager& audio = scene.CreateObject("AudioManager").AddComponent<AudioManager>(ui_.audio());
    scene.DontDestroyOnLoad(audio.gameObject());
    scene.DontDestroyOnLoad(scene.CreateObject("RoomMessageTone").AddComponent<RoomMessageTone>().gameObject());
    GameController& game = session_.Start();
    game.SetSoundVolumeTarget(&audio);
    game.SetDebugConsole(debug);
}

// Each object is looked up on its own and may be absent: without an engine the result is still a
// whole JSON object, with "None" and an empty stack, and the music, effect and GameData members
// are left out.
std::string GameApp::DumpText() {
    engine::Engine* engine = engine::Engine::Current();
    engine::Scene* scene = engine ? &engine->scene() : nullptr;
    const auto* game = scene ? scene->FindObjectOfType<GameController>() : nullptr;
    const auto* screens = scene ? scene->FindObjectOfType<UIController>() : nullptr;
    const auto* audio = scene ? scene->FindObjectOfType<AudioManager>() : nullptr;
    const auto* player = scene ? scene->FindObjectOfType<PlayerController>() : nullptr;

    const auto state = static_cast<std::size_t>(game ? game->gameState() : GameState::None);
    std::string out = "{\n  \"gameState\": " + Quoted(state < std::size(kStateNames) ? kStateNames[state] : "None");
    out += ",\n  \"screenStack\": [";
    if (screens) {
        for (std::size_t i = 0; i < screens->stack().size(); ++i)
            out += (i ? ", " : "") + Quoted(UITagName(screens->stack()[i]->uiTag));
    }
    out += "]";
    if (audio && audio->BackgroundMusic) {
        const engine::audio::AudioSource& music = *audio->BackgroundMusic;
        out += fmt::format(",\n  \"music\": {{\"clip\": {}, \"playing\": {}, \"loop\": {}, \"volume\": {}}}", Quoted(music.clip),
                           music.isPlaying(), music.loop, music.volume());
    }
    if (audio && audio->ButtonSound) {
        const engine::audio::AudioSource& effect = *audio->ButtonSound;
        out += fmt::format(",\n  \"effect\": {{\"clip\": {}, \"playing\": {}, \"volume\": {}}}", Quoted(effect.clip),
                           effect.isPlaying(), effect.volume());
    }
    if (player && player->gameData) {
        game::SaveJson::JsonResult json = game::SaveJson::ToJson(*player->gameData);
        // A save that cannot be converted puts its error text in the member as a string, so the
        // dump keeps its shape.
        out += ",\n  \"GameData\": " + (json.ok ? Indented(json.text) : Quoted(json.error));
    }
    return out + "\n}\n";
}

std::optional<std::string> GameApp::Dump(const std::filesystem::path& file) {
    if (!file.parent_path().empty()) {
        std::error_code ec;
        // An error here is not reported by itself; if the folder is missing, opening the file
        // fails and the check below returns the message.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    std::ofstream out(file, std::ios::binary);
    out << DumpText();
    if (!out) return "cannot write " + file.string();
    engine::Log::Info("dump " + file.string());
    return std::nullopt;
}

std::string GameApp::TopScreenName() {
    const UIController* screens = UIController::Existing();
    if (!screens || screens->stack().empty()) return "none";
    return std::string(UITagName(screens->stack().back()->uiTag));
}

std::optional<std::string> GameApp::Open(const std::string& tagName) {
    const std::optional<UITAG> tag = UITagFromName(tagName);
    // None can be a known tag but stands for no screen, so it is refused like an unknown name.
    if (!tag || *tag == UITAG::None) return "no screen is called \"" + tagName + "\"";
    UIController* screens = UIController::Instance();
    if (!screens) return std::string("the game has no screens yet");
    // Checked before ShowUI so that a screen that cannot be made comes back as an error text.
    if (!screens->GetController(*tag)) return "the screen " + tagName + " cannot be made (see the log)";
    screens->ShowUI(*tag);
    return std::nullopt;
}

}  // namespace game
