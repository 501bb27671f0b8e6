#include "engine/ui/Json.h"

#include <charconv>
#include <cstdlib>

namespace engine::ui {

const JsonValue* JsonValue::Get(std::string_view key) const {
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

class JsonParser {
public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    JsonValue ParseDocument() {
        JsonValue v = ParseValue(0);
        SkipSpace();
        if (pos_ != text_.size()) Fail("unexpected text after the value");
        return v;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        throw JsonSyntaxError("line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what);
    }

    int Line() const {
        int line = 1;
        for (std::size_t i = lineScan_; i < pos_; ++i) {
            if (text_[i] == '\n') ++line;
        }
        lineAt_ += line - 1;
        lineScan_ = pos_;
        return lineAt_;
    }

    void SkipSpace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
    }

    JsonValue ParseValue(int depth) {
        if (depth > 200) Fail("nested too deeply");
        SkipSpace();
        if (pos_ >= text_.size()) Fail("unexpected end of the text");
        JsonValue v;
        v.line_ = Line();
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            v.type_ = JsonValue::Type::Object;
            v.object_ = std::make_shared<JsonObject>();
            SkipSpace();
            if (Peek() == '}') {
                ++pos_;
                return v;
            }
            for (;;) {
                SkipSpace();
                if (Peek() != '"') Fail("expected a member name in quotes");
                std::string key = ParseString();
                SkipSpace();
                if (Peek() != ':') Fail("expected ':' after \"" + key + "\"");
                ++pos_;
                JsonValue member = ParseValue(depth + 1);
                for (const auto& [k, _] : *v.object_) {
                    if (k == key) Fail("the member \"" + key + "\" appears twice");
                }
                v.object_->emplace_back(std::move(key), std::move(member));
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (Peek() == '}') {
                    ++pos_;
                    return v;
                }
                Fail("expected ',' or '}' in an object");
            }
        }
        if (c == '[') {
            ++pos_;
            v.type_ = JsonValue::Type::Array;
            v.array_ = std::make_shared<JsonArray>();
            SkipSpace();
            if (Peek() == ']') {
                ++pos_;
                return v;
            }
            for (;;) {
                v.array_->push_back(ParseValue(depth + 1));
                SkipSpace();
                if (Peek() == ',') {
                    ++pos_;
                    continue;
                }
                if (Peek() == ']') {
                    ++pos_;
                    return v;
                }
                Fail("expected ',' or ']' in an array");
            }
        }
        if (c == '"') {
            v.type_ = JsonValue::Type::String;
            v.string_ = ParseString();
            return v;
        }
        if (Match("true")) {
            v.type_ = JsonValue::Type::Bool;
            v.bool_ = true;
            return v;
        }
        if (Match("false")) {
            v.type_ = JsonValue::Type::Bool;
            return v;
        }
        if (Match("null")) return v;
        if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = pos_ + 1;
            while (end < text_.size() && std::string_view("0123456789.eE+-").find(text_[end]) != std::string_view::npos) ++end;
            const std::string number(text_.substr(pos_, end - pos_));
            char* stop = nullptr;
            v.number_ = std::strtod(number.c_str(), &stop);
            if (stop != number.c_str() + number.size()) Fail("malformed number " + number);
            v.type_ = JsonValue::Type::Number;
            pos_ = end;
            return v;
        }
        Fail(std::string("unexpected character '") + c + "'");
    }

    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    bool Match(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    static void AppendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    unsigned Hex4() {
        if (pos_ + 4 > text_.size()) Fail("short \\u escape");
        unsigned value = 0;
        auto [p, ec] = std::from_chars(text_.data() + pos_, text_.data() + pos_ + 4, value, 16);
        if (ec != std::errc() || p != text_.data() + pos_ + 4) Fail("malformed \\u escape");
        pos_ += 4;
        return value;
    }

    std::string ParseString() {
        ++pos_;  // opening quote
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Fail("unterminated string");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (c == '\n') Fail("line break inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Fail("unterminated string");
            const char e = text_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = Hex4();
                    if (cp >= 0xD800 && cp < 0xDC00 && Match("\\u")) {
                        const unsigned low = Hex4();
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: Fail(std::string("unknown escape \\") + e);
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    mutable std::size_t lineScan_ = 0;
    mutable int lineAt_ = 1;
};

JsonValue JsonParse(std::string_view text) { return JsonParser(text).ParseDocument(); }

}  // namespace engine::ui
