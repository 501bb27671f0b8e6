#pragma once
// The JSON reader. Parse reads the whole text into one flat array of nodes (the children of an
// array or object lie next to each other) and one buffer of decoded strings: a big story costs
// two allocations sized from the text, not one per token, and no input can make it take more
// than a fixed multiple of its own length. Object members keep their order.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace json {

// A text that is not JSON (or nests deeper than allowed). what() names the line and column where
// reading stopped; line() and column() give them as numbers.
class Error : public std::runtime_error {
public:
    Error(const std::string& what, int line, int column) : std::runtime_error(what), line_(line), column_(column) {}
    int line() const { return line_; }
    int column() const { return column_; }

private:
    int line_;
    int column_;
};

enum class Type : uint8_t { Null, Bool, Int, Float, String, Array, Object };

// 16 bytes: numbers use the union, strings and containers use a and n.
struct Node {
    Type type = Type::Null;
    uint32_t a = 0;  // string: offset in the string buffer; array/object: first child node
    union {
        int64_t i;
        double d;
        bool b;
        uint32_t n;  // string: length; array: element count; object: member count
    };
    Node() : i(0) {}
};
static_assert(sizeof(Node) == 16);

struct ParseOptions {
    int maxDepth = 2000;     // arrays and objects inside each other
    bool keepLines = false;  // remember the line each value starts on (Value::line)
    // The start of the message of an Error, before "line L, column C: what".
    std::string_view errorPrefix = "malformed JSON at ";
};

class Doc;

// A read-only view of one node of a Doc; an invalid Value stands for an absent one.
class Value {
public:
    Value() = default;
    Value(const Doc* doc, const Node* node) : doc_(doc), node_(node) {}

    bool valid() const { return node_ != nullptr; }
    Type type() const { return node_ ? node_->type : Type::Null; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isFloat() const { return type() == Type::Float; }
    bool isNumber() const { return isInt() || isFloat(); }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    bool asBool() const { return node_->b; }
    int64_t asInt() const { return isInt() ? node_->i : static_cast<int64_t>(node_->d); }
    double asDouble() const { return isInt() ? static_cast<double>(node_->i) : node_->d; }
    std::string_view asString() const;

    // Arrays
    uint32_t size() const { return isArray() ? node_->n : 0; }
    Value operator[](uint32_t index) const;
    // Objects
    uint32_t memberCount() const { return isObject() ? node_->n : 0; }
    std::string_view keyAt(uint32_t index) const;
    Value valueAt(uint32_t index) const;
    Value get(std::string_view key) const;  // invalid when absent
    bool has(std::string_view key) const { return get(key).valid(); }

    // The line the value starts on, when the Doc was parsed with keepLines (else 0).
    int line() const;

private:
    const Doc* doc_ = nullptr;
    const Node* node_ = nullptr;
};

class Doc {
public:
    // Throws Error naming the line and column of the first fault.
    static Doc Parse(std::string_view text, const ParseOptions& options = {});
    Value root() const { return Value(this, &nodes_[rootIndex_]); }

private:
    friend class Value;
    friend class Parser;
    std::vector<Node> nodes_;
    std::string strings_;
    std::vector<uint32_t> lines_;  // per node, with keepLines
    uint32_t rootIndex_ = 0;
};

}  // namespace json
