#pragma once
// The enumerations of the player's progress and of the content tables. A table's enumeration cell
// holds a member's name exactly as written here (letter case counts) or its number; EnumMembers<E>
// lists the members for that reading and for messages.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace game {

// The kind of event a trigger rule listens to, and of what a rule fires (only the first three).
enum class TriggerType : std::int32_t {
    SPECIAL = 0,      // a special id: new game, start of a story day, a rule's special target
    POST = 1,         // a post inserted into the newsfeed or published by the player
    FLAG = 2,         // a flag set for the first time
    LIKE = 3,         // the player's first like of a post
    INKCALLBACK = 4,  // a watched story variable changed (its InkVariable row id)
    MESSAGENODE = 5,  // a story line entered a chat room's history (node id)
    TODOLIST = 6,     // a to-do option chosen for the coming week
    DATINGAPP = 7,    // a dating-app profile acted on
    VOTE = 8,         // a poll option voted
};

// Named special ids.
enum class SpecialTrigger : std::int32_t {
    PRIFIX = 10000000,             // base of the day ids: start of story day d is PRIFIX + d
    SP1_DAY1 = 10000001,           // new game
    SP21_DAY1_NOPOST = 10000020,
    SP21_DAY1_NEXTDAY = 10000101,  // first of the ids 10000101..10000120 that end a story day
    DatingApp = 10000601,          // the coming week goes through the dating app
    SP101_ENDING_START = 99999999,
    SP199_ENDING_END = 999999999,
};

enum class NotificationType : std::int32_t { Message = 0, Post = 1, Battery = 2, Achievement = 3 };

enum class AccountType : std::int32_t { Main = 0, Group = 1, Verified = 2, Random = 3 };

constexpr std::int32_t ToInt(SpecialTrigger t) { return static_cast<std::int32_t>(t); }

template <class E>
struct EnumMembers;

template <>
struct EnumMembers<TriggerType> {
    static constexpr std::string_view name = "TriggerType";
    static constexpr std::array<std::pair<std::string_view, TriggerType>, 9> members{{
        {"SPECIAL", TriggerType::SPECIAL},
        {"POST", TriggerType::POST},
        {"FLAG", TriggerType::FLAG},
        {"LIKE", TriggerType::LIKE},
        {"INKCALLBACK", TriggerType::INKCALLBACK},
        {"MESSAGENODE", TriggerType::MESSAGENODE},
        {"TODOLIST", TriggerType::TODOLIST},
        {"DATINGAPP", TriggerType::DATINGAPP},
        {"VOTE", TriggerType::VOTE},
    }};
};

template <>
struct EnumMembers<NotificationType> {
    static constexpr std::string_view name = "NotificationType";
    static constexpr std::array<std::pair<std::string_view, NotificationType>, 4> members{{
        {"Message", NotificationType::Message},
        {"Post", NotificationType::Post},
        {"Battery", NotificationType::Battery},
        {"Achievement", NotificationType::Achievement},
    }};
};

template <>
struct EnumMembers<AccountType> {
    static constexpr std::string_view name = "AccountType";
    static constexpr std::array<std::pair<std::string_view, AccountType>, 4> members{{
        {"Main", AccountType::Main},
        {"Group", AccountType::Group},
        {"Verified", AccountType::Verified},
        {"Random", AccountType::Random},
    }};
};

// The member of that exact name, or nothing.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& [n, v] : EnumMembers<E>::members) {
        if (n == name) return v;
    }
    return std::nullopt;
}

// The member with that number, or nothing when no member has it.
template <class E>
constexpr std::optional<E> EnumFromValue(std::int64_t value) {
    for (const auto& [n, v] : EnumMembers<E>::members) {
        if (static_cast<std::int64_t>(v) == value) return v;
    }
    return std::nullopt;
}

template <class E>
constexpr std::string_view EnumName(E value) {
    for (const auto& [n, v] : EnumMembers<E>::members) {
        if (v == value) return n;
    }
    return {};
}

}  // namespace game
