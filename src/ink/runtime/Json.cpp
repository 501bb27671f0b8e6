#include "ink/runtime/Json.h"

#include "ink/runtime/Number.h"

#include <charconv>
#include <cstring>

namespace ink::detail {

std::string_view Json::asString() const {
    if (!isString()) return {};
    return std::string_view(doc_->strings_.data() + node_->a, node_->n);
}

Json Json::operator[](uint32_t index) const {
    if (!isArray() || index >= node_->n) return Json();
    return Json(doc_, &doc_->nodes_[node_->a + index]);
}

std::string_view Json::keyAt(uint32_t index) const {
    return Json(doc_, &doc_->nodes_[node_->a + 2 * index]).asString();
}

Json Json::valueAt(uint32_t index) const { return Json(doc_, &doc_->nodes_[node_->a + 2 * index + 1]); }

Json Json::get(std::string_view key) const {
    if (!isObject()) return Json();
    for (uint32_t i = 0; i < node_->n; ++i)
        if (keyAt(i) == key) return valueAt(i);
    return Json();
}

class JsonParser {
public:
    JsonParser(std::string_view text, JsonDoc& doc) : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()), doc_(doc) {}

    void run() {
        skipWs();
        JsonNode root = value(0);
        skipWs();
        if (p_ != end_) fail("unexpected text after the end of the document");
        doc_.rootIndex_ = static_cast<uint32_t>(doc_.nodes_.size());
        doc_.nodes_.push_back(root);
    }

private:
    static constexpr int kMaxDepth = 2000;

    [[noreturn]] void fail(const std::string& what) const {
        int line = 1, col = 1;
        for (const char* c = begin_; c < p_ && c < end_; ++c) {
            if (*c == '\n') { ++line; col = 1; } else ++col;
        }
        throw JsonError("malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what);
    }

    void skipWs() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    JsonNode value(int depth) {
        if (depth > kMaxDepth) fail("nesting too deep");
        if (p_ >= end_) fail("unexpected end of text");
        switch (*p_) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return string();
        case 't': return literal("true", JsonType::Bool, true);
        case 'f': return literal("false", JsonType::Bool, false);
        case 'n': return literal("null", JsonType::Null, false);
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number();
            fail(std::string("unexpected character '") + *p_ + "'");
        }
    }

    JsonNode literal(const char* word, JsonType type, bool b) {
        size_t len = std::strlen(word);
        if (static_cast<size_t>(end_ - p_) < len || std::memcmp(p_, word, len) != 0) fail("unknown literal");
        p_ += len;
        JsonNode n;
        n.type = type;
        n.b = b;
        return n;
    }

    JsonNode number() {
        const char* start = p_;
        bool isFloat = false;
        if (*p_ == '-') ++p_;
        if (p_ >= end_ || !(*p_ >= '0' && *p_ <= '9')) fail("bad number");
        while (p_ < end_ && ((*p_ >= '0' && *p_ <= '9') || *p_ == '.' || *p_ == 'e' || *p_ == 'E' || *p_ == '+' || *p_ == '-')) {
            if (*p_ == '.' || *p_ == 'e' || *p_ == 'E') isFloat = true;
            ++p_;
        }
        JsonNode n;
        if (!isFloat) {
            auto r = std::from_chars(start, p_, n.i);
            if (r.ec == std::errc() && r.ptr == p_) {
                n.type = JsonType::Int;
                return n;
            }
        }
        double d = 0;
        if (!parseDouble(std::string_view(start, static_cast<size_t>(p_ - start)), d)) fail("bad number");
        n.type = JsonType::Float;
        n.d = d;
        return n;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    uint32_t hex4() {
        if (end_ - p_ < 4) fail("bad \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            int h = hexDigit(p_[k]);
            if (h < 0) fail("bad \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return v;
    }

    void appendUtf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) s += static_cast<char>(cp);
        else if (cp < 0x800) { s += static_cast<char>(0xC0 | (cp >> 6)); s += static_cast<char>(0x80 | (cp & 0x3F)); }
        else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    JsonNode string() {
        ++p_; // opening quote
        std::string& buf = doc_.strings_;
        JsonNode n;
        n.type = JsonType::String;
        n.a = static_cast<uint32_t>(buf.size());
        for (;;) {
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\') ++p_;
            buf.append(run, static_cast<size_t>(p_ - run));
            if (p_ >= end_) fail("unterminated string");
            if (*p_ == '"') { ++p_; break; }
            ++p_; // backslash
            if (p_ >= end_) fail("unterminated string");
            char e = *p_++;
            switch (e) {
            case '"': buf += '"'; break;
            case '\\': buf += '\\'; break;
            case '/': buf += '/'; break;
            case 'b': buf += '\b'; break;
            case 'f': buf += '\f'; break;
            case 'n': buf += '\n'; break;
            case 'r': buf += '\r'; break;
            case 't': buf += '\t'; break;
            case 'u': {
                uint32_t cp = hex4();
                if (cp >= 0xD800 && cp < 0xDC00 && end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                    p_ += 2;
                    uint32_t lo = hex4();
                    if (lo >= 0xDC00 && lo < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                    else { appendUtf8(buf, cp); cp = lo; }
                }
                appendUtf8(buf, cp);
                break;
            }
            default: fail("bad escape");
            }
        }
        n.n = static_cast<uint32_t>(buf.size() - n.a);
        return n;
    }

    JsonNode array(int depth) {
        ++p_;
        size_t mark = stack_.size();
        skipWs();
        if (p_ < end_ && *p_ == ']') { ++p_; return container(JsonType::Array, mark, 0); }
        for (;;) {
            skipWs();
            JsonNode v = value(depth + 1);
            stack_.push_back(v);
            skipWs();
            if (p_ >= end_) fail("unterminated array");
            if (*p_ == ',') { ++p_; continue; }
            if (*p_ == ']') { ++p_; break; }
            fail("expected ',' or ']'");
        }
        return container(JsonType::Array, mark, static_cast<uint32_t>(stack_.size() - mark));
    }

    JsonNode object(int depth) {
        ++p_;
        size_t mark = stack_.size();
        skipWs();
        if (p_ < end_ && *p_ == '}') { ++p_; return container(JsonType::Object, mark, 0); }
        uint32_t count = 0;
        for (;;) {
            skipWs();
            if (p_ >= end_ || *p_ != '"') fail("expected a member name");
            stack_.push_back(string());
            skipWs();
            if (p_ >= end_ || *p_ != ':') fail("expected ':'");
            ++p_;
            skipWs();
            stack_.push_back(value(depth + 1));
            ++count;
            skipWs();
            if (p_ >= end_) fail("unterminated object");
            if (*p_ == ',') { ++p_; continue; }
            if (*p_ == '}') { ++p_; break; }
            fail("expected ',' or '}'");
        }
        return container(JsonType::Object, mark, count);
    }

    JsonNode container(JsonType type, size_t mark, uint32_t count) {
        JsonNode n;
        n.type = type;
        n.a = static_cast<uint32_t>(doc_.nodes_.size());
        n.n = count;
        doc_.nodes_.insert(doc_.nodes_.end(), stack_.begin() + static_cast<std::ptrdiff_t>(mark), stack_.end());
        stack_.resize(mark);
        return n;
    }

    const char* p_;
    const char* begin_;
    const char* end_;
    JsonDoc& doc_;
    std::vector<JsonNode> stack_;
};

JsonDoc JsonDoc::Parse(std::string_view text) {
    JsonDoc doc;
    // Every value and key is followed by ',', ':' or a closing bracket: counting those gives
    // room for all nodes at once, so the array never grows (and never holds two copies).
    size_t marks = 1;
    for (char c : text) marks += (c == ',' || c == ':' || c == ']' || c == '}');
    doc.nodes_.reserve(marks);
    doc.strings_.reserve(text.size() / 2 + 16);
    JsonParser parser(text, doc);
    parser.run();
    return doc;
}

// ---- writer ----

void JsonWriter::separator() {
    if (afterKey_) { afterKey_ = false; return; }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::objectStart() { separator(); out_ += '{'; first_.push_back(true); }
void JsonWriter::objectEnd() { out_ += '}'; first_.pop_back(); }
void JsonWriter::arrayStart() { separator(); out_ += '['; first_.push_back(true); }
void JsonWriter::arrayEnd() { out_ += ']'; first_.pop_back(); }

void JsonWriter::key(std::string_view name) {
    separator();
    out_ += '"';
    escaped(name);
    out_ += "\":";
    afterKey_ = true;
}

void JsonWriter::escaped(std::string_view text) {
    // Plain runs go in at once; only the characters JSON must escape are looked at one by one.
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char u = static_cast<unsigned char>(text[i]);
        if (u >= 0x20 && u != '"' && u != '\\') continue;
        out_.append(text.data() + run, i - run);
        run = i + 1;
        char c = text[i];
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char* hex = "0123456789abcdef";
                out_ += "\\u00";
                out_ += hex[(c >> 4) & 0xF];
                out_ += hex[c & 0xF];
            } else out_ += c;
        }
    }
    out_.append(text.data() + run, text.size() - run);
}

void JsonWriter::string(std::string_view text) { separator(); out_ += '"'; escaped(text); out_ += '"'; }

void JsonWriter::stringWithPrefix(char prefix, std::string_view text) {
    separator();
    out_ += '"';
    out_ += prefix;
    escaped(text);
    out_ += '"';
}

void JsonWriter::integer(int64_t value) {
    separator();
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
}

void JsonWriter::floating(float value) { separator(); out_ += floatToJson(value); }
void JsonWriter::boolean(bool value) { separator(); out_ += value ? "true" : "false"; }
void JsonWriter::null() { separator(); out_ += "null"; }

} // namespace ink::detail
