/*
 * Copies a player's progress into the generated save messages and back, field by field. The two
 * functions for the whole progress hand posts, notifications, maps and the date-time to the
 * helpers above them, and the story part to WriteStory and ReadStory. Reading stops at the first
 * problem and passes its description up through `error`, each level adding where it happened.
 * Fields the schema does not know travel as raw bytes in the UnknownFields of the posts, the
 * notifications and the progress itself, so a load followed by a save keeps them.
 */
#include "game/save/GameDataMapping.h"

#include "game/data/GlobalDefine.h"
#include "game/save/StoryMapping.h"

#include <fmt/format.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>

namespace game::SaveMapping {

namespace pb = velmora::save;

namespace {

// Map entries: key and value always written; an absent string value left out.
template <class Entries, class Map>
void WriteMap(const Map& map, Entries& out) {
    // Room is made for all entries at once, so the list does not grow step by step.
    out.Reserve(static_cast<int>(map.size()));
    using Value = typename Map::value_type::second_type;
    for (const auto& element : map) {
        auto* entry = out.Add();
        entry->set_key(element.first);
        if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
            if (element.second) entry->set_value(*element.second);
        } else {
            entry->set_value(element.second);
        }
    }
}

// Adds the message's entries to what the map already holds. An entry that Add refuses is reported
// as a repeated key and ends the read, with the entries before it already in the map. `where` is
// the path put in front of the error text.
template <class Entries, class Map>
bool ReadMap(const Entries& in, Map& map, std::string& error, const std::string& where) {
    map.reserve(map.size() + static_cast<std::size_t>(in.size()));
    for (const auto& entry : in) {
        bool added;
        using Value = typename Map::value_type::second_type;
        // An entry without a value becomes an absent string, which stays distinct from an entry
        // whose value is the empty text.
        if constexpr (std::is_same_v<Value, std::optional<std::string>>) {
            added = map.Add(entry.key(), entry.has_value() ? Value(entry.value()) : Value());
        } else {
            added = map.Add(entry.key(), entry.value());
        }
        if (!added) {
            error = fmt::format("{}: key {} twice", where, entry.key());
            return false;
        }
    }
    return true;
}

// Expects a fresh message: a field at 0 or false is skipped rather than cleared, so an older value
// in `out` would survive.
void ToMessage(const PostData& post, pb::PostData& out) {
    if (post.ID != 0) out.set_id(post.ID);
    if (post.IsLike) out.set_islike(true);
    if (post.FirstLike) out.set_firstlike(true);
    if (post.IsRead) out.set_isread(true);
    WriteMap(post.IsCommentLike, *out.mutable_iscommentlike());
    if (post.EmojiFileName) out.set_emojifilename(*post.EmojiFileName);
    WriteMap(post.CommentEmojiFileName, *out.mutable_commentemojifilename());
    if (post.VoteID != 0) out.set_voteid(post.VoteID);
    if (post.PlayerReplyID != 0) out.set_playerreplyid(post.PlayerReplyID);
    // Parsing puts the raw bytes back into the message's own set of unknown fields, which protobuf
    // writes out together with the known ones.
    if (!post.UnknownFields.empty()) out.mutable_unknown_fields()->ParseFromString(post.UnknownFields);
}

// Expects a post fresh from its constructor, since the map entries are added to those already
// there. `where` names the post, such as "PostList[3]", and is extended by the map's name for
// errors inside it.
bool FromMessage(const pb::PostData& in, PostData& post, std::string& error, const std::string& where) {
    if (in.has_id()) post.ID = in.id();
    if (in.has_islike()) post.IsLike = in.islike();
    if (in.has_firstlike()) post.FirstLike = in.firstlike();
    if (in.has_isread()) post.IsRead = in.isread();
    if (!ReadMap(in.iscommentlike(), post.IsCommentLike, error, where + ".IsCommentLike")) return false;
    if (in.has_emojifilename()) post.EmojiFileName = in.emojifilename();
    if (!ReadMap(in.commentemojifilename(), post.CommentEmojiFileName, error, where + ".CommentEmojiFileName"))
        return false;
    if (in.has_voteid()) post.VoteID = in.voteid();
    if (in.has_playerreplyid()) post.PlayerReplyID = in.playerreplyid();
    // Cleared even when the message has no unknown fields, so that bytes from an earlier read
    // cannot be written out with this record.
    post.UnknownFields.clear();
    if (in.unknown_fields().field_count() > 0) in.unknown_fields().SerializeToString(&post.UnknownFields);
    return true;
}

void ToMessage(const NotificationData& n, pb::NotificationData& out) {
    if (n.IsRead) out.set_isread(true);
    if (n.IsNew) out.set_isnew(true);
    // NotificationType{} is the enumeration's 0, the value a reader assumes when the field is
    // missing from the stored form.
    if (n.Type != NotificationType{}) out.set_type(static_cast<std::int32_t>(n.Type));
    if (n.AccountID != 0) out.set_accountid(n.AccountID);
    if (n.TextID != 0) out.set_textid(n.TextID);
    // Every element is written, 0 included: dropping one would shift those after it.
    out.mutable_tags()->Add(n.Tags.begin(), n.Tags.end());
    if (n.PostID != 0) out.set_postid(n.PostID);
    if (!n.UnknownFields.empty()) out.mutable_unknown_fields()->ParseFromString(n.UnknownFields);
}

// Has no way to fail, unlike the version for posts: there is no map in a notification whose keys
// could repeat.
void FromMessage(const pb::NotificationData& in, NotificationData& n) {
    if (in.has_isread()) n.IsRead = in.isread();
    if (in.has_isnew()) n.IsNew = in.isnew();
    if (in.has_type()) n.Type = static_cast<NotificationType>(in.type());
    if (in.has_accountid()) n.AccountID = in.accountid();
    if (in.has_textid()) n.TextID = in.textid();
    n.Tags.insert(n.Tags.end(), in.tags().begin(), in.tags().end());
    if (in.has_postid()) n.PostID = in.postid();
    n.UnknownFields.clear();
    if (in.unknown_fields().field_count() > 0) in.unknown_fields().SerializeToString(&n.UnknownFields);
}

void WritePosts(const std::vector<std::shared_ptr<PostData>>& posts,
                google::protobuf::RepeatedPtrField<pb::PostData>& out) {
    out.Reserve(static_cast<int>(posts.size()));
    for (const auto& post : posts) {
        if (post) ToMessage(*post, *out.Add());  // a list holds no absent posts
    }
}

// Appends the posts in message order. The index in an error text counts within the message, not
// within `posts`. When a post fails, it is dropped, but those read before it stay in the list.
bool ReadPosts(const google::protobuf::RepeatedPtrField<pb::PostData>& in,
               std::vector<std::shared_ptr<PostData>>& posts, std::string& error, const char* name) {
    posts.reserve(posts.size() + static_cast<std::size_t>(in.size()));
    for (int i = 0; i < in.size(); ++i) {
        auto post = std::make_shared<PostData>();
        if (!FromMessage(in[i], *post, error, fmt::format("{}[{}]", name, i))) return false;
        posts.push_back(std::move(post));
    }
    return true;
}

}  // namespace

// Tries the units from days down to milliseconds and takes the first that divides the span from
// 1970 without a remainder. 01:30 on 1 January 1970 is no whole number of days or hours, so it
// gives {90, 2}, ninety minutes. The smallest and largest times have a marker of their own and
// must be tested before any division.
StoredTime ToStoredTime(DateTime time) {
    if (time == DateTime::MinValue()) return {-1, pb::DateTime::MINMAX};
    if (time == DateTime::MaxValue()) return {1, pb::DateTime::MINMAX};
    // The position in this table is the stored scale, so its order must agree with the table in
    // FromMessage.
    static constexpr std::int64_t kUnits[] = {DateTime::TicksPerDay, DateTime::TicksPerHour, DateTime::TicksPerMinute,
                                              DateTime::TicksPerSecond, DateTime::TicksPerMillisecond};
    const std::int64_t span = time.Ticks() - DateTime::UnixEpochTicks;
    for (std::int32_t s = 0; s < 5; ++s) {
        // This also holds before 1970, because an exact multiple leaves remainder 0 whatever its
        // sign: midnight on 31 December 1969 gives {-1, 0}.
        if (span % kUnits[s] == 0) return {span / kUnits[s], s};
    }
    // No larger unit fits, so the span is kept in single ticks and nothing is rounded.
    return {span, pb::DateTime::TICKS};
}

void ToMessage(DateTime time, pb::DateTime& out) {
    const StoredTime t = ToStoredTime(time);
    if (t.value != 0) out.set_value(t.value);
    // Days is the scale left out. The start of 1970 is 0 days, so it sets neither field and leaves
    // an empty message.
    if (t.scale != pb::DateTime::DAYS) out.set_scale(t.scale);
}

// The reverse of ToStoredTime. `time` is set only on success, so after a failure it still holds
// what it had before.
bool FromMessage(const pb::DateTime& in, DateTime& time, std::string& error) {
    static constexpr std::int64_t kUnits[] = {DateTime::TicksPerDay,    DateTime::TicksPerHour,
                                              DateTime::TicksPerMinute, DateTime::TicksPerSecond,
                                              DateTime::TicksPerMillisecond, 1};
    const std::int64_t value = in.value();
    const std::int32_t scale = in.scale();
    // The marker is not a unit and has no entry in kUnits, so it must be dealt with before the
    // scale is checked and used as an index.
    if (scale == pb::DateTime::MINMAX) {
        if (value == -1 || value == 1) {
            time = value == -1 ? DateTime::MinValue() : DateTime::MaxValue();
            return true;
        }
        error = fmt::format("a date-time marker with value {} (only -1 and 1 exist)", value);
        return false;
    }
    // Keeps the index below inside kUnits, whose last entry, 1, belongs to single ticks.
    if (scale < 0 || scale > pb::DateTime::TICKS) {
        error = fmt::format("a date-time in the unknown unit {}", scale);
        return false;
    }
    std::int64_t span = 0, ticks = 0;
    // The value comes from stored data and can be any 64-bit number. The builtins report a product
    // or sum that does not fit, where plain signed arithmetic would be undefined.
    if (__builtin_mul_overflow(value, kUnits[scale], &span) ||
        __builtin_add_overflow(span, DateTime::UnixEpochTicks, &ticks)) {
        error = fmt::format("a date-time of {} units of scale {}, out of range", value, scale);
        return false;
    }
    time = DateTime::FromTicks(ticks);
    return true;
}

// Like the versions for single records, this expects a fresh message, because skipped fields are
// not cleared and list elements are added to those present.
void ToMessage(const GameData& data, pb::GameData& out) {
    if (data.PlayerName) out.set_playername(*data.PlayerName);
    if (data.PlayerAvatarIndex != 0) out.set_playeravatarindex(data.PlayerAvatarIndex);
    if (data.StroyDay != 0) out.set_stroyday(data.StroyDay);
    if (data.NextDay) out.set_nextday(true);
    // Asking for the mutable field already marks it as present, so even the empty message for the
    // start of 1970 is stored.
    ToMessage(data.SaveTime, *out.mutable_savetime());
    WritePosts(data.PostList, *out.mutable_postlist());
    WriteStory(data, out);
    WritePosts(data.PlayerPost, *out.mutable_playerpost());
    out.mutable_notifications()->Reserve(static_cast<int>(data.Notifications.size()));
    for (const auto& n : data.Notifications) {
        // An absent notification is passed over, so the list read back is shorter by it.
        if (n) ToMessage(*n, *out.add_notifications());
    }
    WriteMap(data.Flags, *out.mutable_flags());
    if (data.Music) out.set_music(true);
    if (data.SoundEffect) out.set_soundeffect(true);
    if (data.MessageWaiting) out.set_messagewaiting(true);
    if (data.Language != 0) out.set_language(data.Language);
    out.mutable_todolist()->Add(data.TodoList.begin(), data.TodoList.end());
    out.mutable_datingappinklist()->Reserve(static_cast<int>(data.DatingAppInkList.size()));
    for (const auto& name : data.DatingAppInkList) out.add_datingappinklist(name);
    if (data.isDatingApp) out.set_isdatingapp(true);
    if (!data.UnknownFields.empty()) out.mutable_unknown_fields()->ParseFromString(data.UnknownFields);
}

// Expects a newly constructed progress. On failure `data` keeps whatever was read up to that
// point, so the caller should not go on using it.
bool FromMessage(const pb::GameData& in, GameData& data, std::string& error) {
    if (in.has_playername()) data.PlayerName = in.playername();
    if (in.has_playeravatarindex()) data.PlayerAvatarIndex = in.playeravatarindex();
    // Both ends of the range are allowed. A missing field skips the check and keeps the
    // constructor's value.
    if (in.has_stroyday()) {
        // the week feeds dates, row numbers and trigger numbers
        if (in.stroyday() < 0 || in.stroyday() > GlobalDefine::MaxStoryWeek) {
            error = fmt::format("StroyDay {} is outside 0 to {}", in.stroyday(), GlobalDefine::MaxStoryWeek);
            return false;
        }
        data.StroyDay = in.stroyday();
    }
    if (in.has_nextday()) data.NextDay = in.nextday();
    // The date-time is read only when the field is there. Its reader does not know which field it
    // serves, so the name is put in front of the error here.
    if (in.has_savetime() && !FromMessage(in.savetime(), data.SaveTime, error)) {
        error = "SaveTime: " + error;
        return false;
    }
    if (!ReadPosts(in.postlist(), data.PostList, error, "PostList")) return false;
    if (!ReadStory(in, data, error)) return false;
    if (!ReadPosts(in.playerpost(), data.PlayerPost, error, "PlayerPost")) return false;
    data.Notifications.reserve(data.Notifications.size() + static_cast<std::size_t>(in.notifications_size()));
    for (const auto& n : in.notifications()) {
        auto notification = std::make_shared<NotificationData>();
        FromMessage(n, *notification);
        data.Notifications.push_back(std::move(notification));
    }
    if (!ReadMap(in.flags(), data.Flags, error, "Flags")) return false;
    if (in.has_music()) data.Music = in.music();
    if (in.has_soundeffect()) data.SoundEffect = in.soundeffect();
    if (in.has_messagewaiting()) data.MessageWaiting = in.messagewaiting();
    if (in.has_language()) data.Language = in.language();
    data.TodoList.insert(data.TodoList.end(), in.todolist().begin(), in.todolist().end());
    data.DatingAppInkList.insert(data.DatingAppInkList.end(), in.datingappinklist().begin(),
                                 in.datingappinklist().end());
    if (in.has_isdatingapp()) data.isDatingApp = in.isdatingapp();
    // As for the single records, the old bytes go first, so only this message's unknown fields are
    // carried into the next save.
    data.UnknownFields.clear();
    if (in.unknown_fields().field_count() > 0) in.unknown_fields().SerializeToString(&data.UnknownFields);
    return true;
}

}  // namespace game::SaveMapping
