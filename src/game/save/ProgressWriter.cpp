#include "game/save/ProgressWriter.h"

#include "game/save/GameDataMapping.h"
#include "game/save/proto/save.pb.h"

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace game::ProgressWriter {

namespace pb = velmora::save;

namespace {

constexpr std::uint32_t kVarint = 0;
constexpr std::uint32_t kLengthDelimited = 2;

// Writes protocol-buffer fields into a buffer that grows by doubling. The buffer is not filled
// with zeros first: every byte up to the end is written before it is read.
class Wire {
public:
    explicit Wire(std::size_t estimate)
        : buffer_(std::make_unique_for_overwrite<char[]>(estimate)), capacity_(estimate) {}
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    Bytes Take() { return Bytes{std::move(buffer_), pos_}; }

    void Varint(std::uint64_t v) {
        char* p = Space(10);
        while (v >= 0x80) {
            *p++ = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<char>(v);
        pos_ = static_cast<std::size_t>(p - data());
    }
    void Tag(int field, std::uint32_t wireType) {
        Varint((static_cast<std::uint32_t>(field) << 3) | wireType);
    }
    void Raw(const char* data, std::size_t n) {
        std::memcpy(Space(n), data, n);
        pos_ += n;
    }

    // Always written (map entries, list elements); a negative int32 takes ten bytes.
    void Int32(int field, std::int32_t v) {
        Tag(field, kVarint);
        Varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    void Bool(int field, bool v) {
        Tag(field, kVarint);
        *Space(1) = v ? 1 : 0;
        ++pos_;
    }
    void String(int field, const std::string& v) {
        Tag(field, kLengthDelimited);
        Varint(v.size());
        Raw(v.data(), v.size());
    }
    // Left out when 0, false or the enumeration's 0.
    void Int32IfSet(int field, std::int32_t v) {
        if (v != 0) Int32(field, v);
    }
    template <class E>
        requires std::is_enum_v<E>
    void EnumIfSet(int field, E v) {
        Int32IfSet(field, static_cast<std::int32_t>(v));
    }
    void BoolIfSet(int field, bool v) {
        if (v) Bool(field, true);
    }
    // Left out only when absent.
    void StringIfPresent(int field, const std::optional<std::string>& v) {
        if (v) String(field, *v);
    }
    void Int32s(int field, const std::vector<std::int32_t>& list) {
        for (std::int32_t v : list) Int32(field, v);
    }

    // An embedded message: its tag, then its length, then what `body` writes. The length is
    // given one byte first and the body moved along when it needs more.
    template <class Body>
    void Message(int field, Body&& body, std::size_t lengthGuess = 0) {
        MessageWithTail(field, body, nullptr, 0, lengthGuess);
    }
    // The same, where the message goes on with the string field `tailField` holding `tail` (when
    // present): the tail is written after the length is known, so a large text is never moved.
    // `after` holds the bytes of the fields numbered above the tail's, written last.
    // `lengthGuess`, a likely length, saves moving a long body along.
    template <class Body>
    void MessageWithTail(int field, Body&& body, const std::string* tail, int tailField = 0,
                         std::size_t lengthGuess = 0, std::string_view after = {}) {
        Tag(field, kLengthDelimited);
        const std::size_t reserved = VarintSize(lengthGuess);
        Space(reserved);
        const std::size_t at = pos_;
        pos_ += reserved;
        body();
        const std::size_t head = pos_ - at - reserved;
        std::size_t length = head;
        if (tail) length += VarintSize((static_cast<std::uint32_t>(tailField) << 3) | kLengthDelimited) +
                            VarintSize(tail->size()) + tail->size();
        length += after.size();
        const std::size_t n = VarintSize(length);
        if (n != reserved) {
            Space(n);
            std::memmove(data() + at + n, data() + at + reserved, head);
            pos_ = pos_ + n - reserved;
        }
        char* p = data() + at;
        PutVarint(p, length);
        if (tail) String(tailField, *tail);
        if (!after.empty()) Raw(after.data(), after.size());
    }

    // One history entry, the most numerous message of a progress: written in one go into space
    // reserved for the largest it can be.
    void HistoryEntry(int field, const History& h) {
        using H = pb::History;
        const std::size_t imageSize = h.ImageName ? h.ImageName->size() : 0;
        char* p = Space(2 * 15 + 5 + 3 * 13 + (h.ImageName ? 17 + imageSize : 0) + 13 * h.Tags.size());
        char* const start = p;
        PutVarint(p, (static_cast<std::uint32_t>(field) << 3) | kLengthDelimited);
        char* const length = p++;
        auto int32 = [&](int f, std::int32_t v) {
            if (v == 0) return;
            PutVarint(p, static_cast<std::uint32_t>(f) << 3 | kVarint);
            PutVarint(p, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
        };
        int32(H::kAccountIDFieldNumber, h.AccountID);
        int32(H::kMessageContentFieldNumber, h.MessageContent);
        if (h.Read) {
            PutVarint(p, static_cast<std::uint32_t>(H::kReadFieldNumber) << 3 | kVarint);
            *p++ = 1;
        }
        int32(H::kFrameFieldNumber, static_cast<std::int32_t>(h.Frame));
        if (h.ImageName) {
            PutVarint(p, static_cast<std::uint32_t>(H::kImageNameFieldNumber) << 3 | kLengthDelimited);
            PutVarint(p, imageSize);
            std::memcpy(p, h.ImageName->data(), imageSize);
            p += imageSize;
        }
        for (std::int32_t tag : h.Tags) {
            PutVarint(p, static_cast<std::uint32_t>(H::kTagsFieldNumber) << 3 | kVarint);
            PutVarint(p, static_cast<std::uint64_t>(static_cast<std::int64_t>(tag)));
        }
        const std::size_t body = static_cast<std::size_t>(p - length - 1);
        pos_ += static_cast<std::size_t>(p - start);
        if (body < 0x80) {
            *length = static_cast<char>(body);
            return;
        }
        // A long picture name: the length needs more bytes.
        const std::size_t n = VarintSize(body);
        const std::size_t at = static_cast<std::size_t>(length - data());
        Space(n - 1);
        std::memmove(data() + at + n, data() + at + 1, body);
        char* q = data() + at;
        PutVarint(q, body);
        pos_ += n - 1;
    }

    static void PutVarint(char*& p, std::uint64_t v) {
        while (v >= 0x80) {
            *p++ = static_cast<char>(v | 0x80);
            v >>= 7;
        }
        *p++ = static_cast<char>(v);
    }

    static std::size_t VarintSize(std::uint64_t v) {
        std::size_t n = 1;
        for (; v >= 0x80; v >>= 7) ++n;
        return n;
    }

private:
    // Space for n more bytes; where they go.
    char* Space(std::size_t n) {
        if (pos_ + n > capacity_) [[unlikely]]
            Grow(n);
        return data() + pos_;
    }
    [[gnu::noinline]] void Grow(std::size_t n) {
        const std::size_t capacity = std::max(capacity_ * 2, pos_ + n);
        auto bigger = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(bigger.get(), buffer_.get(), pos_);
        buffer_ = std::move(bigger);
        capacity_ = capacity;
    }
    char* data() { return buffer_.get(); }

    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t pos_ = 0;
};

// Every entry message numbers its key and its value alike.
constexpr int kKey = pb::Int32BoolEntry::kKeyFieldNumber;
constexpr int kValue = pb::Int32BoolEntry::kValueFieldNumber;
static_assert(int{pb::Int32StringEntry::kKeyFieldNumber} == kKey && int{pb::StringBoolEntry::kKeyFieldNumber} == kKey &&
              int{pb::StringInt32Entry::kKeyFieldNumber} == kKey &&
              int{pb::Int32StringEntry::kValueFieldNumber} == kValue &&
              int{pb::StringBoolEntry::kValueFieldNumber} == kValue &&
              int{pb::StringInt32Entry::kValueFieldNumber} == kValue);

// Map entries: the key and the value always; only an absent string value left out.
template <class Map>
void Entries(Wire& w, int field, const Map& map) {
    for (const auto& entry : map) {
        const auto& key = entry.first;  // named, not bound: lambdas take these by reference
        const auto& value = entry.second;
        w.Message(field, [&] {
            if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>) {
                w.String(kKey, key);
            } else {
                w.Int32(kKey, key);
            }
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, bool>) {
                w.Bool(kValue, value);
            } else if constexpr (std::is_same_v<V, std::int32_t>) {
                w.Int32(kValue, value);
            } else {
                w.StringIfPresent(kValue, value);
            }
        });
    }
}

void Post(Wire& w, const PostData& p) {
    using M = pb::PostData;
    w.Int32IfSet(M::kIDFieldNumber, p.ID);
    w.BoolIfSet(M::kIsLikeFieldNumber, p.IsLike);
    w.BoolIfSet(M::kFirstLikeFieldNumber, p.FirstLike);
    w.BoolIfSet(M::kIsReadFieldNumber, p.IsRead);
    Entries(w, M::kIsCommentLikeFieldNumber, p.IsCommentLike);
    w.StringIfPresent(M::kEmojiFileNameFieldNumber, p.EmojiFileName);
    Entries(w, M::kCommentEmojiFileNameFieldNumber, p.CommentEmojiFileName);
    w.Int32IfSet(M::kVoteIDFieldNumber, p.VoteID);
    w.Int32IfSet(M::kPlayerReplyIDFieldNumber, p.PlayerReplyID);
    w.Raw(p.UnknownFields.data(), p.UnknownFields.size());  // after the known fields, as protobuf writes them
}

void Posts(Wire& w, int field, const std::vector<std::shared_ptr<PostData>>& posts) {
    for (const auto& p : posts) {
        if (p) w.Message(field, [&] { Post(w, *p); });  // a list holds no absent posts
    }
}

void Node(Wire& w, const MessageNode& n) {
    using M = pb::MessageNode;
    w.StringIfPresent(M::kFlowNameFieldNumber, n.FlowName);
    w.Int32IfSet(M::kChatRoomIDFieldNumber, n.ChatRoomID);
    w.Int32IfSet(M::kMessageIDFieldNumber, n.MessageID);
    w.Int32IfSet(M::kUserIDFieldNumber, n.UserID);
    w.Int32IfSet(M::kNodeIDFieldNumber, n.NodeID);
    w.EnumIfSet(M::kNodeTypeFieldNumber, n.NodeType);
    w.EnumIfSet(M::kNodeStatusFieldNumber, n.NodeStatus);
    w.Int32IfSet(M::kTIDFieldNumber, n.TID);
    w.StringIfPresent(M::kTextFieldNumber, n.Text);
    w.StringIfPresent(M::kFileNameFieldNumber, n.FileName);
    w.Int32s(M::kAtListFieldNumber, n.AtList);
    for (const auto& choice : n.FollowingChoices) {
        if (choice) w.Message(M::kFollowingChoicesFieldNumber, [&] { Node(w, *choice); });
    }
    w.Int32IfSet(M::kIndexOfChoiceFieldNumber, n.IndexOfChoice);
}

void ChatRoom(Wire& w, const MessageData& room) {
    using M = pb::MessageData;
    w.Int32IfSet(M::kChatRoomIDFieldNumber, room.ChatRoomID);
    if (room.CurrentNode) w.Message(M::kCurrentNodeFieldNumber, [&] { Node(w, *room.CurrentNode); });
    for (const History& h : room.HistoryMessage) w.HistoryEntry(M::kHistoryMessageFieldNumber, h);
    for (const auto& node : room.WaitingNodes) {
        if (node) w.Message(M::kWaitingNodesFieldNumber, [&] { Node(w, *node); });
    }
    w.Raw(room.UnknownFields.data(), room.UnknownFields.size());
}

// The story state's body without its last field, the runtime's state text.
void StoryHead(Wire& w, const StorySaveData& s) {
    using M = pb::StorySaveData;
    w.Int32IfSet(M::kCurrentWeekFieldNumber, s.CurrentWeek);
    Entries(w, M::kInkBooleanVariableDictFieldNumber, s.InkBooleanVariableDict);
    Entries(w, M::kInkIntegerVariableDictFieldNumber, s.InkIntegerVariableDict);
}
static_assert(pb::StorySaveData::kStoryJsonFieldNumber > pb::StorySaveData::kInkIntegerVariableDictFieldNumber &&
                  pb::StorySaveData::kStoryJsonFieldNumber > pb::StorySaveData::kInkBooleanVariableDictFieldNumber &&
                  pb::StorySaveData::kStoryJsonFieldNumber > pb::StorySaveData::kCurrentWeekFieldNumber,
              "the state text follows the story state's head");

// The fields after the state text: the week's interaction triggers still to fire.
void StoryAfterJson(Wire& w, const StorySaveData& s) {
    using M = pb::StorySaveData;
    using T = pb::InteractionTrigger;
    static_assert(M::kInteractionTriggerDictFieldNumber > M::kStoryJsonFieldNumber, "the triggers follow the state text");
    for (const auto& trigger : *s.InteractionTriggerDict) {
        w.Message(M::kInteractionTriggerDictFieldNumber, [&] {
            w.EnumIfSet(T::kKindFieldNumber, trigger.first.first);
            w.Int32IfSet(T::kIDFieldNumber, trigger.first.second);
            w.String(T::kPathFieldNumber, trigger.second);
        });
    }
}

void Notification(Wire& w, const NotificationData& n) {
    using M = pb::NotificationData;
    w.BoolIfSet(M::kIsReadFieldNumber, n.IsRead);
    w.BoolIfSet(M::kIsNewFieldNumber, n.IsNew);
    w.EnumIfSet(M::kTypeFieldNumber, n.Type);
    w.Int32IfSet(M::kAccountIDFieldNumber, n.AccountID);
    w.Int32IfSet(M::kTextIDFieldNumber, n.TextID);
    w.Int32s(M::kTagsFieldNumber, n.Tags);
    w.Int32IfSet(M::kPostIDFieldNumber, n.PostID);
    w.Raw(n.UnknownFields.data(), n.UnknownFields.size());
}

// A size the bytes of `d` will most likely fit in, so that the buffer does not grow on the way.
std::size_t Estimate(const GameData& d) {
    std::size_t n = 4096 + d.UnknownFields.size() +
                    64 * (d.PostList.size() + d.PlayerPost.size() + d.Notifications.size() + d.Flags.size());
    for (const auto& room : d.MessageList) n += room ? 256 + 32 * room->HistoryMessage.size() : 0;
    if (d.StorySaveData) {
        n += 64 * (d.StorySaveData->InkBooleanVariableDict.size() + d.StorySaveData->InkIntegerVariableDict.size());
        n += d.StorySaveData->StoryJson ? d.StorySaveData->StoryJson->size() : 0;
    }
    return n;
}

}  // namespace

Bytes Write(const GameData& d) {
    using M = pb::GameData;
    Wire w(Estimate(d));
    w.StringIfPresent(M::kPlayerNameFieldNumber, d.PlayerName);
    w.Int32IfSet(M::kPlayerAvatarIndexFieldNumber, d.PlayerAvatarIndex);
    w.Int32IfSet(M::kStroyDayFieldNumber, d.StroyDay);
    w.BoolIfSet(M::kNextDayFieldNumber, d.NextDay);
    w.Message(M::kSaveTimeFieldNumber, [&] {
        const SaveMapping::StoredTime t = SaveMapping::ToStoredTime(d.SaveTime);
        if (t.value != 0) {
            w.Tag(pb::DateTime::kValueFieldNumber, kVarint);
            // zigzag
            w.Varint((static_cast<std::uint64_t>(t.value) << 1) ^ static_cast<std::uint64_t>(t.value >> 63));
        }
        w.Int32IfSet(pb::DateTime::kScaleFieldNumber, t.scale);
    });
    Posts(w, M::kPostListFieldNumber, d.PostList);
    for (const auto& room : d.MessageList) {
        // No absent rooms. A room takes some 16 bytes an entry.
        if (room) w.Message(M::kMessageListFieldNumber, [&] { ChatRoom(w, *room); }, 16 * room->HistoryMessage.size());
    }
    if (const StorySaveData* story = d.StorySaveData.get()) {
        // (the few triggers are written apart first, so the length is known before the state text)
        Bytes afterJson;
        if (story->InteractionTriggerDict && !story->InteractionTriggerDict->empty()) {
            Wire after(256);
            StoryAfterJson(after, *story);
            afterJson = after.Take();
        }
        w.MessageWithTail(M::kStorySaveDataFieldNumber, [&] { StoryHead(w, *story); },
                          story->StoryJson ? &*story->StoryJson : nullptr, pb::StorySaveData::kStoryJsonFieldNumber, 0,
                          afterJson.view());
    }
    Posts(w, M::kPlayerPostFieldNumber, d.PlayerPost);
    for (const auto& n : d.Notifications) {
        if (n) w.Message(M::kNotificationsFieldNumber, [&] { Notification(w, *n); });
    }
    Entries(w, M::kFlagsFieldNumber, d.Flags);
    w.BoolIfSet(M::kMusicFieldNumber, d.Music);
    w.BoolIfSet(M::kSoundEffectFieldNumber, d.SoundEffect);
    w.BoolIfSet(M::kMessageWaitingFieldNumber, d.MessageWaiting);
    w.Int32IfSet(M::kLanguageFieldNumber, d.Language);
    w.Int32s(M::kTodoListFieldNumber, d.TodoList);
    for (const auto& name : d.DatingAppInkList) w.String(M::kDatingAppInkListFieldNumber, name);
    w.BoolIfSet(M::kIsDatingAppFieldNumber, d.isDatingApp);
    w.Raw(d.UnknownFields.data(), d.UnknownFields.size());  // after the known fields, as protobuf writes them
    return w.Take();
}

}  // namespace game::ProgressWriter
