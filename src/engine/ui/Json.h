#pragma once
// Screen templates as a tree of JSON values, read with the project's JSON reader (src/json).
// Values keep the line they started on, so a template error can name the file, the JSON path
// and the line. Object members keep their order; a member named twice is an error.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::ui {

class JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;

class JsonValue {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };

    JsonValue() = default;
    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }
    int line() const { return line_; }

    bool boolean() const { return bool_; }
    double number() const { return number_; }
    const std::string& string() const { return string_; }
    const JsonArray& array() const { return *array_; }
    const JsonObject& object() const { return *object_; }
    // A member of an object, or null when absent (or when this is not an object).
    const JsonValue* Get(std::string_view key) const;

    static const char* TypeName(Type type);

private:
    friend class JsonParser;
    Type type_ = Type::Null;
    int line_ = 0;
    bool bool_ = false;
    double number_ = 0;
    std::string string_;
    std::shared_ptr<JsonArray> array_;
    std::shared_ptr<JsonObject> object_;
};

// Thrown by JsonParse: the message names the line and column.
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

JsonValue JsonParse(std::string_view text);

}  // namespace engine::ui
