/*
 * Turns JSON text into a tree of JsonValue that stands on its own. JsonParse lets the project's
 * reader check the syntax, then JsonParser copies the result value by value, adding the check for
 * repeated members. Both kinds of failure reach the caller as JsonSyntaxError.
 */
#include "engine/ui/Json.h"

#include "json/JsonReader.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace engine::ui {

const JsonValue* JsonValue::Get(std::string_view key) const {
    // Other types hold no object_, so this test must come before the dereference.
    if (type_ != Type::Object) return nullptr;
    for (const auto& [k, v] : *object_) {
        if (k == key) return &v;
    }
    return nullptr;
}

const char* JsonValue::TypeName(Type type) {
    switch (type) {
        case Type::Null: return "null";
        case Type::Bool: return "a boolean";
        case Type::Number: return "a number";
        case Type::String: return "a string";
        case Type::Array: return "an array";
        case Type::Object: return "an object";
    }
    return "?";
}

namespace {

constexpr int kMaxDepth = 200;  // templates nest a few levels; anything near this is broken

}  // namespace

// Builds the template's tree from the project's JSON reader, keeping each value's line.
class JsonParser {
public:
    // Calls itself for elements and members; the depth limit that JsonParse gives the reader also
    // bounds this recursion.
    static JsonValue Convert(const json::Value& from) {
        JsonValue v;
        v.line_ = from.line();
        switch (from.type()) {
            case json::Type::Null: break;
            case json::Type::Bool:
                v.type_ = JsonValue::Type::Bool;
                v.bool_ = from.asBool();
                break;
            case json::Type::Int:
            // Both number kinds end up as a double, so integers beyond 2^53 may lose their last
            // digits.
            case json::Type::Float:
                v.type_ = JsonValue::Type::Number;
                v.number_ = from.asDouble();
                break;
            case json::Type::String:
                v.type_ = JsonValue::Type::String;
                v.string_ = std::string(from.asString());
                break;
            case json::Type::Array:
                v.type_ = JsonValue::Type::Array;
                // Copies of a JsonValue share their children through this pointer rather than
                // duplicating the subtree.
                v.array_ = std::make_shared<JsonArray>();
                v.array_->reserve(from.size());
                for (std::uint32_t i = 0; i < from.size(); ++i) v.array_->push_back(Convert(from[i]));
                break;
            case json::Type::Object: {
                v.type_ = JsonValue::Type::Object;
                v.object_ = std::make_shared<JsonObject>();
                v.object_->reserve(from.memberCount());
                // The set holds views of the reader's keys, which outlive it because the document
                // stays alive during the conversion.
                std::unordered_set<std::string_view> seen;
                for (std::uint32_t i = 0; i < from.memberCount(); ++i) {
                    const std::string_view key = from.keyAt(i);
                    const json::Value member = from.valueAt(i);
                    // The line reported is that of the second member's value.
                    if (!seen.insert(key).second)
                        throw JsonSyntaxError("line " + std::to_string(member.line()) + ": the member \"" + std::string(key) +
                                              "\" appears twice");
                    v.object_->emplace_back(std::string(key), Convert(member));
                }
                break;
            }
        }
        return v;
    }
};

JsonValue JsonParse(std::string_view text) {
    json::ParseOptions options;
    options.maxDepth = kMaxDepth;
    // Without the lines, JsonValue::line() and the message for a repeated member would have
    // nothing to report.
    options.keepLines = true;
    options.errorPrefix = "";
    json::Doc doc;
    try {
        doc = json::Doc::Parse(text, options);
    } catch (const json::Error& e) {
        throw JsonSyntaxError(e.what());
    }
    // Strings and keys were copied, so the tree does not depend on doc, which ends here.
    return JsonParser::Convert(doc.root());
}

}  // namespace engine::ui
