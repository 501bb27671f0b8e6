// The game session: a game started through it, and a second session in the same process that
// starts as clean as the first.
#include "engine/log/Log.h"
#include "game/core/GameController.h"
#include "game/core/GameSession.h"
#include "game/core/PlayerController.h"
#include "game/save/SaveSystem.h"
#include "game/story/InkManager.h"
#include "StoryTestSupport.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Turns console logging off as a side effect. No data folder is set here, so a test that needs its
// save to outlast a session sets one itself.
GameSessionConfig Fixtures(std::uint32_t seed = 1) {
    engine::Log::SetConsole(false);
    return {.resourceRoot = StoryFixtures(), .seed = seed};
}

// The defaulted comparison covers every field, so a field added here automatically becomes part of
// the check that two sessions start alike.
struct Snapshot {
    GameState state;
    std::int32_t week;
    std::size_t rooms, handlers;
    std::vector<int> draws;
    bool operator==(const Snapshot&) const = default;
};

// The session lives only inside this function. It must be gone on return, because a second one
// cannot be created while the first exists.
Snapshot NewGame(std::uint32_t seed) {
    GameSession session(Fixtures(seed));
    session.UseStandInScreens();
    // Created before StartNow() so that it catches the start-up messages; each one above or below
    // Info level then fails the test without stopping it.
    engine::LogCapture log;
    session.StartNow();
    const PlayerController& player = session.player();
    // The random number is drawn after start-up, so it also shows whether both sessions used up
    // the same number of draws on the way.
    Snapshot s{session.controller()->gameState(), player.gameData->StroyDay, player.gameData->MessageList.size(),
               player.AttachedHandlerCount(), {session.engine().random().Range(0, 1 << 30)}};
    for (const auto& e : log.Entries()) {
        if (e.level != engine::LogLevel::Info) ADD_FAILURE() << e.text;
    }
    return s;
}

TEST(GameSessionTest, ASecondSessionInOneProcessStartsLikeTheFirst) {
    const Snapshot first = NewGame(7);
    EXPECT_EQ(first.state, GameState::Loading) << "a new game waits on the loading screen";
    EXPECT_EQ(first.week, 1);
    EXPECT_GT(first.rooms, 0u);
    EXPECT_EQ(first.handlers, 1u);
    EXPECT_EQ(NewGame(7), first) << "same seed, same game, same random draws";
    EXPECT_EQ(GameSession::Current(), nullptr);
}

TEST(GameSessionTest, OneSessionAtATime) {
    GameSession session(Fixtures());
    EXPECT_THROW(GameSession second(Fixtures()), std::logic_error);
    EXPECT_EQ(GameSession::Current(), &session);
}

TEST(GameSessionTest, AGameSavedInOneSessionLoadsInTheNextWithTheSameDataFolder) {
    const auto dir = std::filesystem::temp_directory_path() / ("velmora-session-reload-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process id may have left; otherwise the first
    // session could load a save instead of starting new.
    std::filesystem::remove_all(dir);
    std::size_t rooms = 0;
    {
        GameSessionConfig config = Fixtures();
        config.dataDir = dir;
        // This session ends with its block, before the next one is created on the same folder.
        GameSession session(std::move(config));
        session.StartNow();
        rooms = session.player().gameData->MessageList.size();
        session.player().RequestSave();
        session.RunFrame();  // written at the frame's save point
    }
    {
        GameSessionConfig config = Fixtures();
        config.dataDir = dir;
        GameSession session(std::move(config));
        session.StartNow();
        EXPECT_EQ(session.controller()->gameState(), GameState::Gameplay);
        EXPECT_EQ(session.player().gameData->MessageList.size(), rooms);
        EXPECT_EQ(session.player().AttachedHandlerCount(), 1u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::test
