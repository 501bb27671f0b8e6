#pragma once
// A small JSON reader and writer for compiled stories and saved states.
// The reader parses the whole text into one flat array of nodes (children of an array or
// object lie next to each other) and one buffer of decoded strings, so a big story costs
// two allocations that grow, not one per token. Object members keep their order.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ink::detail {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonDoc;

enum class JsonType : uint8_t { Null, Bool, Int, Float, String, Array, Object };

// 16 bytes: numbers use the union, strings and containers use a and n.
struct JsonNode {
    JsonType type = JsonType::Null;
    uint32_t a = 0; // string: offset in the string buffer; array/object: first child node
    union {
        int64_t i;
        double d;
        bool b;
        uint32_t n; // string: length; array: element count; object: member count
    };
    JsonNode() : i(0) {}
};
static_assert(sizeof(JsonNode) == 16);

// A read-only view of one node.
class Json {
public:
    Json() = default;
    Json(const JsonDoc* doc, const JsonNode* node) : doc_(doc), node_(node) {}

    bool valid() const { return node_ != nullptr; }
    JsonType type() const { return node_ ? node_->type : JsonType::Null; }
    bool isNull() const { return type() == JsonType::Null; }
    bool isBool() const { return type() == JsonType::Bool; }
    bool isInt() const { return type() == JsonType::Int; }
    bool isFloat() const { return type() == JsonType::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return type() == JsonType::String; }
    bool isArray() const { return type() == JsonType::Array; }
    bool isObject() const { return type() == JsonType::Object; }

    bool asBool() const { return node_->b; }
    int64_t asInt() const { return isInt() ? node_->i : static_cast<int64_t>(node_->d); }
    double asDouble() const { return isInt() ? static_cast<double>(node_->i) : node_->d; }
    std::string_view asString() const;

    // Arrays
    uint32_t size() const { return isArray() ? node_->n : 0; }
    Json operator[](uint32_t index) const;
    // Objects
    uint32_t memberCount() const { return isObject() ? node_->n : 0; }
    std::string_view keyAt(uint32_t index) const;
    Json valueAt(uint32_t index) const;
    Json get(std::string_view key) const; // invalid Json when absent
    bool has(std::string_view key) const { return get(key).valid(); }

private:
    const JsonDoc* doc_ = nullptr;
    const JsonNode* node_ = nullptr;
};

class JsonDoc {
public:
    // Throws JsonError naming the line and column of the first fault.
    static JsonDoc Parse(std::string_view text);
    Json root() const { return Json(this, &nodes_[rootIndex_]); }

private:
    friend class Json;
    friend class JsonParser;
    std::vector<JsonNode> nodes_;
    std::string strings_;
    uint32_t rootIndex_ = 0;
};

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
