#pragma once
// JSON for compiled stories and saved states: the project's reader (src/json) and a compact
// writer.
#include "json/JsonReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ink::detail {

// The reader is the project's one JSON reader; the story code knows it by these names.
using JsonError = json::Error;
using JsonType = json::Type;
using JsonNode = json::Node;
using Json = json::Value;
using JsonDoc = json::Doc;

// Writes compact JSON. Separators are handled by the writer.
class JsonWriter {
public:
    void objectStart();
    void objectEnd();
    void arrayStart();
    void arrayEnd();
    void key(std::string_view name);
    void string(std::string_view text);
    void stringWithPrefix(char prefix, std::string_view text);
    void integer(int64_t value);
    void floating(float value);
    void boolean(bool value);
    void null();

    std::string take() { return std::move(out_); }
    const std::string& text() const { return out_; }

private:
    void separator();
    void escaped(std::string_view text);
    std::string out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace ink::detail
