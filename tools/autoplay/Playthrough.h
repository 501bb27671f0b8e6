#pragma once
// One playthrough of the game from a new game, on the game session and the real managers, with a
// player who acts at random among what the game offers: answers in the chats, every room read,
// posts liked, reacted to, voted on and replied to, the player's own posts published or skipped,
// the weekly planning (six of the offered chips), the dating app (options and swipes), the scene
// transitions, to the ending and its rows. Everything it meets is checked: texts in both
// languages, pictures, and every warning or error of the log.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {
class GameSession;
}

namespace autoplay {

// A story variable the made-up progress of a later first week starts with: one of `values`, picked
// by the playthrough's seed (0 and 1 for a true/false variable).
struct StartValue {
    std::string name;
    std::vector<std::int32_t> values;
    bool isBool = false;
};

struct PlayConfig {
    std::filesystem::path resourceRoot{};
    std::uint32_t seed = 1;
    std::int32_t language = 10;  // 10 English, 41 Traditional Chinese
    std::int32_t firstWeek = 1;  // > 1: the game jumps to this week's start with a made-up progress
    std::int32_t lastWeek = 0;   // 0: play to the end of the content
    std::vector<StartValue> startValues{};  // with firstWeek > 1: what earlier weeks left behind
    // Where the playthrough's own data folder (preferences, thrown away afterwards) is made; empty:
    // a memory-backed folder (/dev/shm) where there is one, since the saves need not reach a disk.
    std::filesystem::path dataRoot{};
};

struct PlayResult {
    std::uint32_t seed = 0;
    std::int32_t language = 10;
    std::int32_t lastWeek = 0;                 // the last week played
    std::int32_t contentEnd = 0;               // the first week with no story (0: the game reached its ending)
    bool ended = false;                        // the ending was shown
    std::set<std::int32_t> endingRows;         // ending-table rows told
    std::set<std::int32_t> achievements;       // achievement ids unlocked
    std::set<std::int32_t> rooms;              // chat rooms opened
    std::set<std::int32_t> lines;              // text ids of story lines and answers shown in the chats
    std::set<std::int32_t> posts;              // posts shown in the newsfeed
    std::set<std::string> missingStrings;      // "text 50101001 (41)"
    std::set<std::string> defaultPictures;     // pictures that fell back to "Default"
    std::map<std::string, std::string> problems;  // log text -> its level ("error" / "warning")
};

// How the player's chat answers reach the game. Without one, the game core is played on stand-in
// screens and the answers go to the chat rooms directly; the screens' front end (autoplay --ui)
// taps them on the real screens.
class Frontend {
public:
    virtual ~Frontend() = default;
    // The session is made and the game starts at its next frame: put the screens on it.
    virtual void Attach(game::GameSession& session) = 0;
    // The session has ended.
    virtual void Detach() = 0;
    // Confirms a new game's loading screen; a problem text when it could not.
    virtual std::optional<std::string> ConfirmLoading(game::GameSession& session) = 0;
    // Answers choice `option` of the chat room at `room` of the chat list; a problem text when the
    // screens did not let the player do it.
    virtual std::optional<std::string> Answer(game::GameSession& session, std::size_t room, std::size_t option) = 0;
};

// Plays one game; never throws for content faults (they become problems of the result).
PlayResult Play(const PlayConfig& config, Frontend* frontend = nullptr);

// The text ids of the lines and choices the shipped stories hold (tag 3 of every line), and the
// chat rooms (tag 7), for the "reached of those that exist" figures; the weeks that have a story.
struct ContentCensus {
    std::set<std::int32_t> lines, rooms;
    std::vector<std::int32_t> weeks;
};
ContentCensus CountContent(const std::filesystem::path& resourceRoot);

}  // namespace autoplay
