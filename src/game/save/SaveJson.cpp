#include "game/save/SaveJson.h"

#include "game/save/GameDataMapping.h"

#include "json/JsonReader.h"

#include <google/protobuf/util/json_util.h>

namespace game::SaveJson {

namespace pb = velmora::save;

constexpr int kMaxDepth = 32;

JsonResult ToJson(const game::GameData& data) {
    pb::GameData message;
    game::SaveMapping::ToMessage(data, message);
    google::protobuf::util::JsonPrintOptions options;
    options.add_whitespace = true;
    options.preserve_proto_field_names = true;
    JsonResult result;
    const auto status = google::protobuf::util::MessageToJsonString(message, &result.text, options);
    result.ok = status.ok();
    if (!result.ok) result.error = "the progress cannot be written as JSON: " + std::string(status.message());
    return result;
}

bool FromJson(std::string_view json, game::GameData& data, std::string& error) {
    // The project's reader first: it bounds the nesting (a progress nests a few levels) and the
    // memory, and names the line and column of a fault, before the message is filled in.
    try {
        json::ParseOptions check;
        check.maxDepth = kMaxDepth;
        check.errorPrefix = "";
        (void)json::Doc::Parse(json, check);
    } catch (const json::Error& e) {
        error = std::string("not a progress in JSON: ") + e.what();
        return false;
    }
    pb::GameData message;
    google::protobuf::util::JsonParseOptions options;
    const auto status = google::protobuf::util::JsonStringToMessage(
        google::protobuf::StringPiece(json.data(), json.size()), &message, options);
    if (!status.ok()) {
        error = "not a progress in JSON: " + std::string(status.message());
        return false;
    }
    // Through the game's own record, so that the bytes follow the writer's rules whatever the
    // JSON spelled out (a 0 written in the JSON is still left out).
    return game::SaveMapping::FromMessage(message, data, error);
}

}  // namespace game::SaveJson
