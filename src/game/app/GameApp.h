#pragma once
// The game in the scene: the managers the game starts with, the screen registry on the canvas
// with its template loader, and the play script's view of the game (the dump of a headless run).
//
// The canvas carries the UIController, so every screen is a child of the canvas and a script path
// starts at the screen ("Main/Dock/Message"). The audio manager's two sound sources play on the
// toolkit's audio backend. The GameController starts the game at the scene's first frame.
#include <filesystem>
#include <optional>
#include <string>

namespace engine::ui {
class Canvas;
class UiSystem;
class TemplateFactory;
}  // namespace engine::ui

namespace game {

class GameSession;

class GameApp {
public:
    GameApp(GameSession& session, engine::ui::UiSystem& ui, engine::ui::Canvas& canvas);

    // The game's component types in the template factory: needed before any template of the game
    // is made, the previews of --show too.
    static void RegisterTypes(engine::ui::TemplateFactory& factory);

    // Puts the screen registry and the audio manager in the session's scene and starts the
    // session's game at the next frame. `debug`: the settings screen offers the debug console
    // (--debug).
    void Start(bool debug = false);

    // The play script's dump: the game state, the screen stack, the music and the whole GameData
    // (as savetool writes it) as one JSON object. Returns an error text, or nothing.
    static std::optional<std::string> Dump(const std::filesystem::path& file);
    // The same text.
    static std::string DumpText();
    // The screen on top of the stack ("Main", "Message"), as the frame figures name a frame.
    static std::string TopScreenName();
    // The play script's open: shows the screen of a tag name ("Ending") through the screen registry,
    // as the game's own buttons do. Returns an error text, or nothing.
    static std::optional<std::string> Open(const std::string& tagName);

private:
    GameSession& session_;
    engine::ui::UiSystem& ui_;
    engine::ui::Canvas& canvas_;
};

}  // namespace game
