/*
 * Copies the chat rooms and the story state between the game's records and the generated messages,
 * in both directions. WriteStory and ReadStory handle these parts of a whole progress, while
 * EncodeStorySave and DecodeStorySave turn the story state alone into Base64 text and back.
 * Outside map entries, a number that is zero or a text that is absent is left out, and the readers
 * set a single field only if it is present, so they rely on the defaults of the record they fill.
 * A repeated map key makes a read fail.
 */
#include "game/save/StoryMapping.h"

#include "game/save/Base64.h"

#include <google/protobuf/unknown_field_set.h>

#include <fmt/format.h>

#include <memory>

namespace game::SaveMapping {

namespace pb = velmora::save;

namespace {

void ToMessage(const MessageNode& node, pb::MessageNode& out) {
    // The test is for an absent text, not an empty one: a text that is set but empty is still
    // written and comes back as set.
    if (node.FlowName) out.set_flowname(*node.FlowName);
    if (node.ChatRoomID != 0) out.set_chatroomid(node.ChatRoomID);
    if (node.MessageID != 0) out.set_messageid(node.MessageID);
    if (node.UserID != 0) out.set_userid(node.UserID);
    if (node.NodeID != 0) out.set_nodeid(node.NodeID);
    if (node.NodeType != NodeType::None) out.set_nodetype(static_cast<std::int32_t>(node.NodeType));
    if (node.NodeStatus != NodeStatus::None) out.set_nodestatus(static_cast<std::int32_t>(node.NodeStatus));
    if (node.TID != 0) out.set_tid(node.TID);
    if (node.Text) out.set_text(*node.Text);
    if (node.FileName) out.set_filename(*node.FileName);
    out.mutable_atlist()->Add(node.AtList.begin(), node.AtList.end());
    // Recursion writes the whole tree of choices inside its parent, so a node must never be
    // reachable from itself. A node shared by two parents is written twice and comes back as two
    // separate nodes.
    for (const auto& choice : node.FollowingChoices) {
        if (choice) ToMessage(*choice, *out.add_followingchoices());  // a list holds no absent nodes
    }
    if (node.IndexOfChoice != 0) out.set_indexofchoice(node.IndexOfChoice);
}

// A restored node starts with nothing set. IndexOfChoice in particular starts at 0, not at a
// line's -1: the first choice (index 0) is stored without the field and must come back as 0; a
// line's -1 is stored and comes back as it was.
MessageNodePtr FromMessage(const pb::MessageNode& in) {
    auto node = std::make_shared<MessageNode>();
    node->IndexOfChoice = 0;
    if (in.has_flowname()) node->FlowName = in.flowname();
    if (in.has_chatroomid()) node->ChatRoomID = in.chatroomid();
    if (in.has_messageid()) node->MessageID = in.messageid();
    if (in.has_userid()) node->UserID = in.userid();
    if (in.has_nodeid()) node->NodeID = in.nodeid();
    if (in.has_nodetype()) node->NodeType = static_cast<NodeType>(in.nodetype());
    if (in.has_nodestatus()) node->NodeStatus = static_cast<NodeStatus>(in.nodestatus());
    if (in.has_tid()) node->TID = in.tid();
    if (in.has_text()) node->Text = in.text();
    if (in.has_filename()) node->FileName = in.filename();
    node->AtList.assign(in.atlist().begin(), in.atlist().end());
    node->FollowingChoices.reserve(static_cast<std::size_t>(in.followingchoices_size()));
    // Choices keep their stored order. Since the writer skips null ones, a list of A, null, B
    // comes back as A, B, with B now at index 1.
    for (const auto& choice : in.followingchoices()) node->FollowingChoices.push_back(FromMessage(choice));
    if (in.has_indexofchoice()) node->IndexOfChoice = in.indexofchoice();
    return node;
}

void ToMessage(const History& h, pb::History& out) {
    if (h.AccountID != 0) out.set_accountid(h.AccountID);
    if (h.MessageContent != 0) out.set_messagecontent(h.MessageContent);
    if (h.Read) out.set_read(true);
    if (h.Frame != NodeType::None) out.set_frame(static_cast<std::int32_t>(h.Frame));
    if (h.ImageName) out.set_imagename(*h.ImageName);
    out.mutable_tags()->Add(h.Tags.begin(), h.Tags.end());
}

// Fills h in place: an absent field leaves what h already holds, and tags are appended, so h must
// be newly made, as it is when the room reader calls this.
void FromMessage(const pb::History& in, History& h) {
    if (in.has_accountid()) h.AccountID = in.accountid();
    if (in.has_messagecontent()) h.MessageContent = in.messagecontent();
    if (in.has_read()) h.Read = in.read();
    if (in.has_frame()) h.Frame = static_cast<NodeType>(in.frame());
    if (in.has_imagename()) h.ImageName = in.imagename();
    h.Tags.insert(h.Tags.end(), in.tags().begin(), in.tags().end());
}

void ToMessage(const MessageData& room, pb::MessageData& out) {
    if (room.ChatRoomID != 0) out.set_chatroomid(room.ChatRoomID);
    // Calling mutable_currentnode marks the field as present even if the node writes no field of
    // its own, so such a node comes back as a node and not as null.
    if (room.CurrentNode) ToMessage(*room.CurrentNode, *out.mutable_currentnode());
    auto& history = *out.mutable_historymessage();
    history.Reserve(static_cast<int>(room.HistoryMessage.size()));
    for (const auto& h : room.HistoryMessage) ToMessage(h, *history.Add());
    for (const auto& node : room.WaitingNodes) {
        if (node) ToMessage(*node, *out.add_waitingnodes());
    }
    // UnknownFields holds, in serialized form, the fields of the room that the message type does
    // not know. Parsing them into the message's unknown set makes them part of the output again,
    // so they survive a load followed by a save.
    if (!room.UnknownFields.empty()) out.mutable_unknown_fields()->ParseFromString(room.UnknownFields);
}

void FromMessage(const pb::MessageData& in, MessageData& room) {
    if (in.has_chatroomid()) room.ChatRoomID = in.chatroomid();
    if (in.has_currentnode()) room.CurrentNode = FromMessage(in.currentnode());
    room.HistoryMessage.reserve(room.HistoryMessage.size() + static_cast<std::size_t>(in.historymessage_size()));
    for (const auto& h : in.historymessage()) FromMessage(h, room.HistoryMessage.emplace_back());
    for (const auto& node : in.waitingnodes()) room.WaitingNodes.push_back(FromMessage(node));
    // Cleared first, so that the room carries only what this message brought; an empty string
    // means no unknown fields, which is what the writer tests for.
    room.UnknownFields.clear();
    if (in.unknown_fields().field_count() > 0) in.unknown_fields().SerializeToString(&room.UnknownFields);
}

// Stores a map as repeated key/value entries in the map's own iteration order. Key and value are
// set for each entry, so a variable that is false or 0 is still stored rather than lost.
template <class Entries, class Map>
void WriteVariables(const Map& map, Entries& out) {
    out.Reserve(static_cast<int>(map.size()));
    for (const auto& [name, value] : map) {
        auto* entry = out.Add();
        entry->set_key(name);
        entry->set_value(value);
    }
}

// Adds the entries in order and stops at the first repeated key. With a=1, b=2, a=3 the map
// already holds a and b when the third entry fails with key "a" twice, so the map must be dropped
// after a false result.
template <class Entries, class Map>
bool ReadVariables(const Entries& in, Map& map, std::string& error, const char* where) {
    map.reserve(map.size() + static_cast<std::size_t>(in.size()));
    for (const auto& entry : in) {
        if (!map.Add(entry.key(), entry.value())) {
            error = fmt::format("StorySaveData.{}: key \"{}\" twice", where, entry.key());
            return false;
        }
    }
    return true;
}

void ToMessage(const StorySaveData& story, pb::StorySaveData& out) {
    if (story.CurrentWeek != 0) out.set_currentweek(story.CurrentWeek);
    WriteVariables(story.InkBooleanVariableDict, *out.mutable_inkbooleanvariabledict());
    WriteVariables(story.InkIntegerVariableDict, *out.mutable_inkintegervariabledict());
    if (story.StoryJson) out.set_storyjson(*story.StoryJson);
    // An absent map and an empty one both write no entries, so an empty map comes back as absent.
    if (story.InteractionTriggerDict) {
        for (const auto& [key, path] : *story.InteractionTriggerDict) {
            auto* trigger = out.add_interactiontriggerdict();
            if (key.first != SideFlow::None) trigger->set_kind(static_cast<std::int32_t>(key.first));
            if (key.second != 0) trigger->set_id(key.second);
            trigger->set_path(path);
        }
    }
}

// A progress without the field (an older save) keeps the map absent, as before it was stored.
bool ReadInteractionTriggers(const pb::StorySaveData& in, StorySaveData& story, std::string& error) {
    if (in.interactiontriggerdict_size() == 0) return true;
    auto& triggers = story.InteractionTriggerDict.emplace();
    for (const auto& trigger : in.interactiontriggerdict()) {
        const InteractionKey key{static_cast<SideFlow>(trigger.kind()), trigger.id()};
        // emplace leaves an existing entry alone and reports false for it. Kind and id form the
        // key together: kind 1 id 5 and kind 2 id 5 can both stand, but a second kind 1 id 5 is an
        // error.
        if (!triggers.emplace(key, trigger.path()).second) {
            error = fmt::format("StorySaveData.InteractionTriggerDict: kind {} id {} twice", trigger.kind(), trigger.id());
            return false;
        }
    }
    return true;
}

// A failure leaves the story partly filled. Both callers therefore read into a new record and let
// go of it when this returns false.
bool FromMessage(const pb::StorySaveData& in, StorySaveData& story, std::string& error) {
    if (in.has_currentweek()) story.CurrentWeek = in.currentweek();
    if (!ReadVariables(in.inkbooleanvariabledict(), story.InkBooleanVariableDict, error, "InkBooleanVariableDict"))
        return false;
    if (!ReadVariables(in.inkintegervariabledict(), story.InkIntegerVariableDict, error, "InkIntegerVariableDict"))
        return false;
    if (in.has_storyjson()) story.StoryJson = in.storyjson();
    return ReadInteractionTriggers(in, story, error);
}

}  // namespace

void WriteStory(const GameData& data, pb::GameData& out) {
    auto& rooms = *out.mutable_messagelist();
    rooms.Reserve(static_cast<int>(data.MessageList.size()));
    for (const auto& room : data.MessageList) {
        if (room) ToMessage(*room, *rooms.Add());  // a list holds no absent rooms
    }
    // The field stays absent when there is no story, which is how ReadStory tells no story from
    // one whose fields are all at their defaults.
    if (data.StorySaveData) ToMessage(*data.StorySaveData, *out.mutable_storysavedata());
}

// Appends the rooms before it reads the story, so after a false result data already holds the new
// rooms and must not be used. The story is attached only once it has been read in full.
bool ReadStory(const pb::GameData& in, GameData& data, std::string& error) {
    data.MessageList.reserve(data.MessageList.size() + static_cast<std::size_t>(in.messagelist_size()));
    for (const auto& room : in.messagelist()) {
        auto r = std::make_shared<MessageData>();
        FromMessage(room, *r);
        data.MessageList.push_back(std::move(r));
    }
    if (in.has_storysavedata()) {
        auto story = std::make_shared<StorySaveData>();
        if (!FromMessage(in.storysavedata(), *story, error)) return false;
        data.StorySaveData = std::move(story);
    }
    return true;
}

std::string EncodeStorySave(const StorySaveData& story) {
    pb::StorySaveData message;
    ToMessage(story, message);
    return Base64::Encode(message.SerializeAsString());
}

// Returns null when the text is not Base64, the bytes do not parse or a map key repeats; the error
// text stays local, so the caller cannot tell which it was.
std::shared_ptr<StorySaveData> DecodeStorySave(std::string_view text) {
    const std::optional<std::string> bytes = Base64::Decode(text);
    pb::StorySaveData message;
    // The test of bytes comes first because it is dereferenced in the second half of the
    // condition.
    if (!bytes || !message.ParseFromString(*bytes)) return nullptr;
    auto story = std::make_shared<StorySaveData>();
    std::string error;
    if (!FromMessage(message, *story, error)) return nullptr;
    return story;
}

}  // namespace game::SaveMapping
