#include "game/save/SaveFormat.h"

#include "game/save/Base64.h"
#include "game/save/GameDataMapping.h"
#include "game/save/ProgressWriter.h"
#include "game/save/proto/save.pb.h"

#include <fmt/format.h>
#include <google/protobuf/arena.h>
#include <google/protobuf/unknown_field_set.h>

#include <limits>
#include <vector>

namespace game::SaveFormat {

namespace pb = velmora::save;
using google::protobuf::Message;

namespace {

// Where the walk is: the fields (and list indices) from the top message down. The text of a
// place is made only when a fault is found there, so a sound progress is checked without one.
struct Step {
    const google::protobuf::FieldDescriptor* field;
    int index;  // -1 for a field that is not a list
};

std::string Where(const std::vector<Step>& path, const google::protobuf::FieldDescriptor* field, int number) {
    std::string out;
    for (const Step& step : path) {
        if (!out.empty()) out += '.';
        out += step.field->name();
        if (step.index >= 0) out += fmt::format("[{}]", step.index);
    }
    return fmt::format("{}{}{} (field {})", out, out.empty() ? "" : ".", field->name(), number);
}

// The parser keeps a known field that came with the wrong wire type among the unknown fields
// instead of failing; such a field means the bytes are not a progress. Walks every message.
bool CheckWireTypes(const Message& message, std::string& error, std::vector<Step>& path) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    const auto& unknown = reflection->GetUnknownFields(message);
    for (int i = 0; i < unknown.field_count(); ++i) {
        const int number = unknown.field(i).number();
        if (const auto* field = descriptor->FindFieldByNumber(number)) {
            error = Where(path, field, number) + " has the wrong wire type";
            return false;
        }
    }
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const auto* field : fields) {
        if (field->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (field->is_repeated()) {
            const int n = reflection->FieldSize(message, field);
            for (int k = 0; k < n; ++k) {
                path.push_back({field, k});
                if (!CheckWireTypes(reflection->GetRepeatedMessage(message, field, k), error, path)) return false;
                path.pop_back();
            }
        } else {
            path.push_back({field, -1});
            if (!CheckWireTypes(reflection->GetMessage(message, field), error, path)) return false;
            path.pop_back();
        }
    }
    return true;
}

}  // namespace

std::string WriteBytes(const GameData& data) { return std::string(ProgressWriter::Write(data).view()); }

std::string WriteBytesThroughMessages(const GameData& data) {
    // The messages live only until they are serialized: an arena makes them without one
    // allocation per message and frees them at once.
    google::protobuf::ArenaOptions options;
    options.start_block_size = 256 * 1024;
    options.max_block_size = 1024 * 1024;
    google::protobuf::Arena arena(options);
    auto* message = google::protobuf::Arena::CreateMessage<pb::GameData>(&arena);
    SaveMapping::ToMessage(data, *message);
    return message->SerializeAsString();
}

ReadResult ReadBytes(std::string_view bytes) {
    ReadResult result;
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        result.error = fmt::format("the {} bytes are too many for a progress message", bytes.size());
        return result;
    }
    pb::GameData message;
    if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        // A failed parse leaves whatever it had read so far; none of it is kept.
        message.Clear();
        result.error = fmt::format("the {} bytes are not a progress message (truncated, malformed or nested too deep)",
                                   bytes.size());
        return result;
    }
    std::vector<Step> path;
    if (!CheckWireTypes(message, result.error, path)) return result;
    GameData data;
    if (!SaveMapping::FromMessage(message, data, result.error)) return result;
    result.data = std::move(data);
    return result;
}

std::string Encode(const GameData& data) { return Base64::Encode(ProgressWriter::Write(data).view()); }

ReadResult Decode(std::string_view text) {
    std::optional<std::string> bytes = Base64::Decode(text);
    if (!bytes) {
        ReadResult result;
        result.error = fmt::format("the text of {} characters is not Base64", text.size());
        return result;
    }
    return ReadBytes(*bytes);
}

}  // namespace game::SaveFormat
