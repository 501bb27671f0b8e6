/*
 * Parses JSON text into a Doc made of flat arrays and reads it back through small Value handles.
 * Parser descends recursively, keeping finished children on a stack until their container closes,
 * then moves them as one block into the document's nodes. A container therefore needs only the
 * index of its first child and a count, inner containers come before outer ones, and the root is
 * stored last. Strings share one buffer and are held as offset and length. A Value points into its
 * Doc, so the Doc must stay alive and in place while Values are in use. Malformed text throws an
 * Error carrying line and column.
 */
#include "json/JsonReader.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace json {

// The view points into the shared string buffer and has no terminating zero, so use its length. A
// value that is not a string gives the same empty view as "".
std::string_view Value::asString() const {
    if (!isString()) return {};
    return std::string_view(doc_->strings_.data() + node_->a, node_->n);
}

Value Value::operator[](uint32_t index) const {
    if (!isArray() || index >= node_->n) return Value();
    return Value(doc_, &doc_->nodes_[node_->a + index]);
}

// Members lie as key, value, key, value, and the node's count is of members, not nodes. With the
// first child at 10, member 2 has its key at 14 and its value at 15.
std::string_view Value::keyAt(uint32_t index) const {
    if (!isObject() || index >= node_->n) return {};
    return Value(doc_, &doc_->nodes_[node_->a + 2 * index]).asString();
}

Value Value::valueAt(uint32_t index) const {
    if (!isObject() || index >= node_->n) return Value();
    return Value(doc_, &doc_->nodes_[node_->a + 2 * index + 1]);
}

// Searches from the front, so the first of several equal keys wins and the cost grows with the
// number of members.
Value Value::get(std::string_view key) const {
    if (!isObject()) return Value();
    for (uint32_t i = 0; i < node_->n; ++i)
        if (keyAt(i) == key) return valueAt(i);
    return Value();
}

// The line array runs parallel to the node array, so a node's position serves as the index.
// Returns 0 when lines were not kept.
int Value::line() const {
    if (!node_ || doc_->lines_.empty()) return 0;
    return static_cast<int>(doc_->lines_[static_cast<std::size_t>(node_ - doc_->nodes_.data())]);
}

// One Parser serves one text. Each reading method starts with p_ on the first byte of its item and
// leaves it just past the last; white space between items is skipped by the callers.
class Parser {
public:
    Parser(std::string_view text, Doc& doc, const ParseOptions& options)
        : p_(text.data()), begin_(text.data()), end_(text.data() + text.size()), doc_(doc), options_(options) {}

    void run() {
        skipWs();
        uint32_t line = 0;
        Node root = value(0, line);
        skipWs();
        if (p_ != end_) fail("unexpected text after the end of the document");
        // The index is taken before the push. All other nodes are already in place by now, since
        // containers store their children as they close.
        doc_.rootIndex_ = static_cast<uint32_t>(doc_.nodes_.size());
        doc_.nodes_.push_back(root);
        if (options_.keepLines) doc_.lines_.push_back(line);
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        int line = 1, col = 1;
        for (const char* c = begin_; c < p_ && c < end_; ++c) {
            if (*c == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        throw Error(std::string(options_.errorPrefix) + "line " + std::to_string(line) + ", column " + std::to_string(col) + ": " + what,
                    line, col);
    }

    void skipWs() {
        while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }

    // The line of the current position, counted on from the last one asked for (values are met
    // in text order, so the whole count costs one pass over the text).
    uint32_t lineHere() {
        for (; lineScan_ < p_; ++lineScan_)
            if (*lineScan_ == '\n') ++line_;
        return line_;
    }

    // With keepLines both stacks grow in step, which lets container() cut them at the same mark.
    void push(const Node& node, uint32_t line) {
        stack_.push_back(node);
        if (options_.keepLines) lineStack_.push_back(line);
    }

    // One value; `line` is set to the line it starts on (with keepLines).
    Node value(int depth, uint32_t& line) {
        // Bounds the recursion, and so the use of the call stack. The root has depth 0: with a
        // limit of 1, [1] passes, but the inner 1 of [[1]] is at depth 2 and fails.
        if (depth > options_.maxDepth) fail("nesting deeper than " + std::to_string(options_.maxDepth));
        if (p_ >= end_) fail("unexpected end of text");
        // Taken before the value is read; afterwards p_ would be on the line where a container
        // ends.
        if (options_.keepLines) line = lineHere();
        switch (*p_) {
        case '{': return object(depth);
        case '[': return array(depth);
        case '"': return string();
        case 't': return literal("true", Type::Bool, true);
        case 'f': return literal("false", Type::Bool, false);
        case 'n': return literal("null", Type::Null, false);
        default:
            if (*p_ == '-' || (*p_ >= '0' && *p_ <= '9')) return number();
            if (static_cast<unsigned char>(*p_) >= 0x20 && static_cast<unsigned char>(*p_) < 0x7F)
                fail(std::string("unexpected character '") + *p_ + "'");
            fail("unexpected byte " + std::to_string(static_cast<unsigned char>(*p_)));
        }
    }

    // The length is checked before the comparison so that it cannot read past the end. What
    // follows the word is left to the caller: the x of "truex" fails there as unexpected text.
    Node literal(const char* word, Type type, bool b) {
        const size_t len = std::strlen(word);
        if (static_cast<size_t>(end_ - p_) < len || std::memcmp(p_, word, len) != 0) fail("unknown literal");
        p_ += len;
        Node n;
        n.type = type;
        n.b = b;
        return n;
    }

    Node number() {
        const char* start = p_;
        bool isFloat = false;
        if (*p_ == '-') ++p_;
        if (p_ >= end_ || !(*p_ >= '0' && *p_ <= '9')) fail("bad number");
        // Gathers any run of number characters without checking their order. The conversions below
        // must use up the whole run, so "1-2" is gathered but then refused.
        while (p_ < end_ && ((*p_ >= '0' && *p_ <= '9') || *p_ == '.' || *p_ == 'e' || *p_ == 'E' || *p_ == '+' || *p_ == '-')) {
            if (*p_ == '.' || *p_ == 'e' || *p_ == 'E') isFloat = true;
            ++p_;
        }
        Node n;
        // A whole number that does not fit n.i is not an error: it falls through and is read as a
        // floating-point number.
        if (!isFloat) {
            auto r = std::from_chars(start, p_, n.i);
            if (r.ec == std::errc() && r.ptr == p_) {
                n.type = Type::Int;
                return n;
            }
        }
        double d = 0;
        auto r = std::from_chars(start, p_, d);
        if (r.ptr != p_) fail("bad number");
        if (r.ec == std::errc::result_out_of_range) {
            // too large: an infinity; too small: zero
            const std::string_view text(start, static_cast<size_t>(p_ - start));
            // On a range error from_chars leaves `d` alone, so the result is chosen from the text:
            // 1e-999 has a negative exponent and gives 0, 1e999 gives infinity. The sign is put
            // back afterwards.
            const bool tiny = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
            d = tiny ? 0.0 : std::numeric_limits<double>::infinity();
            if (*start == '-') d = -d;
        } else if (r.ec != std::errc()) {
            fail("bad number");
        }
        n.type = Type::Float;
        n.d = d;
        return n;
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // p_ moves only after all four digits have passed, so an error is reported at the first digit.
    // Both letter cases are accepted: 00E9 and 00e9 give 233.
    uint32_t hex4() {
        if (end_ - p_ < 4) fail("bad \\u escape");
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = hexDigit(p_[k]);
            if (h < 0) fail("bad \\u escape");
            v = v * 16 + static_cast<uint32_t>(h);
        }
        p_ += 4;
        return v;
    }

    // Expects a code point up to 0x10FFFF that is not a surrogate; unicodeEscape sees to both.
    // U+00E9 takes two bytes: 0xE9 >> 6 is 3, giving C3, and the low six bits, 29 hex, give A9.
    static void appendUtf8(std::string& s, uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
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

    // A \u escape (the "\u" already read). A high surrogate followed by an escaped low one is
    // one code point; a surrogate without its partner cannot be UTF-8 and becomes U+FFFD, and
    // whatever follows it is read on its own.
    void unicodeEscape(std::string& buf) {
        uint32_t cp = hex4();
        if (cp >= 0xD800 && cp < 0xDC00) {
            if (end_ - p_ >= 6 && p_[0] == '\\' && p_[1] == 'u') {
                const char* at = p_;
                p_ += 2;
                const uint32_t lo = hex4();
                if (lo >= 0xDC00 && lo < 0xE000) {
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    appendUtf8(buf, 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00));
                    return;
                }
                p_ = at;  // not a partner: read it as an escape of its own
            }
            cp = 0xFFFD;
        } else if (cp >= 0xDC00 && cp < 0xE000) {
            cp = 0xFFFD;
        }
        appendUtf8(buf, cp);
    }

    // Decodes straight into the document's buffer. The node keeps an offset, not a pointer,
    // because the buffer may move as it grows.
    Node string() {
        ++p_;  // opening quote
        std::string& buf = doc_.strings_;
        Node n;
        n.type = Type::String;
        n.a = static_cast<uint32_t>(buf.size());
        for (;;) {
            const char* run = p_;
            while (p_ < end_ && *p_ != '"' && *p_ != '\\' && static_cast<unsigned char>(*p_) >= 0x20) ++p_;
            // Plain bytes are copied a run at a time. A run stops at a quote, a backslash, a
            // control character or the end of the text; bytes from 0x80 up are copied unchanged.
            buf.append(run, static_cast<size_t>(p_ - run));
            if (p_ >= end_) fail("unterminated string");
            if (*p_ == '"') {
                ++p_;
                break;
            }
            if (*p_ != '\\') fail(*p_ == '\n' ? "line break inside a string" : "control character inside a string");
            ++p_;  // backslash
            if (p_ >= end_) fail("unterminated string");
            const char e = *p_++;
            switch (e) {
            case '"': buf += '"'; break;
            case '\\': buf += '\\'; break;
            case '/': buf += '/'; break;
            case 'b': buf += '\b'; break;
            case 'f': buf += '\f'; break;
            case 'n': buf += '\n'; break;
            case 'r': buf += '\r'; break;
            case 't': buf += '\t'; break;
            case 'u': unicodeEscape(buf); break;
            // Steps back so that the error points at the wrong letter and not behind it.
            default: --p_; fail("bad escape");
            }
        }
        n.n = static_cast<uint32_t>(buf.size() - n.a);
        return n;
    }

    Node array(int depth) {
        ++p_;
        // Everything above the mark belongs to this array. A nested container cuts the stack back
        // to its own mark before it returns, so just its one node is added here.
        const size_t mark = stack_.size();
        skipWs();
        if (p_ < end_ && *p_ == ']') {
            ++p_;
            return container(Type::Array, mark, 0);
        }
        for (;;) {
            skipWs();
            uint32_t line = 0;
            Node v = value(depth + 1, line);
            push(v, line);
            skipWs();
            if (p_ >= end_) fail("unterminated array");
            // After a comma another value must follow, so "[1,]" fails in value() on the bracket.
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == ']') {
                ++p_;
                break;
            }
            fail("expected ',' or ']'");
        }
        return container(Type::Array, mark, static_cast<uint32_t>(stack_.size() - mark));
    }

    // Pushes key and value in turn but counts members: two members leave four nodes and a count of
    // 2. Repeated keys are all kept. After a comma a name must follow, so a trailing comma is
    // refused.
    Node object(int depth) {
        ++p_;
        const size_t mark = stack_.size();
        skipWs();
        if (p_ < end_ && *p_ == '}') {
            ++p_;
            return container(Type::Object, mark, 0);
        }
        uint32_t count = 0;
        for (;;) {
            skipWs();
            if (p_ >= end_ || *p_ != '"') fail("expected a member name in quotes");
            // Must be read before string() moves p_ past the key, which would matter if lines were
            // counted on.
            const uint32_t keyLine = options_.keepLines ? lineHere() : 0;
            push(string(), keyLine);
            skipWs();
            if (p_ >= end_ || *p_ != ':') fail("expected ':'");
            ++p_;
            skipWs();
            uint32_t line = 0;
            Node v = value(depth + 1, line);
            push(v, line);
            ++count;
            skipWs();
            if (p_ >= end_) fail("unterminated object");
            if (*p_ == ',') {
                ++p_;
                continue;
            }
            if (*p_ == '}') {
                ++p_;
                break;
            }
            fail("expected ',' or '}'");
        }
        return container(Type::Object, mark, count);
    }

    // Moves the children of a finished container from the stack to the document.
    Node container(Type type, size_t mark, uint32_t count) {
        Node n;
        n.type = type;
        // Read before the insert, so it is the index of the first child. For [1,[2,3]] the inner
        // array stores 2 and 3 at 0 and 1, the outer one stores 1 and the inner node at 2 and 3,
        // and the root lands at 4.
        n.a = static_cast<uint32_t>(doc_.nodes_.size());
        n.n = count;
        doc_.nodes_.insert(doc_.nodes_.end(), stack_.begin() + static_cast<std::ptrdiff_t>(mark), stack_.end());
        stack_.resize(mark);
        if (options_.keepLines) {
            doc_.lines_.insert(doc_.lines_.end(), lineStack_.begin() + static_cast<std::ptrdiff_t>(mark), lineStack_.end());
            lineStack_.resize(mark);
        }
        return n;
    }

    const char* p_;
    const char* begin_;
    const char* end_;
    Doc& doc_;
    const ParseOptions& options_;
    std::vector<Node> stack_;
    std::vector<uint32_t> lineStack_;
    const char* lineScan_ = nullptr;
    uint32_t line_ = 1;

    friend class Doc;
};

Doc Doc::Parse(std::string_view text, const ParseOptions& options) {
    Doc doc;
    // Every value and key is followed by ',', ':' or a closing bracket: counting those gives
    // room for all nodes at once, so the array never grows (and never holds two copies).
    size_t marks = 1;
    // For {"a":1} this counts ':' and '}' and adds the initial 1 for the root: room for key, value
    // and root. Marks inside strings only make the reserve larger.
    for (char c : text) marks += (c == ',' || c == ':' || c == ']' || c == '}');
    doc.nodes_.reserve(marks);
    if (options.keepLines) doc.lines_.reserve(marks);
    doc.strings_.reserve(text.size() / 2 + 16);
    Parser parser(text, doc, options);
    // lineHere() counts from this position up to p_, so it has to be set before run().
    parser.lineScan_ = text.data();
    parser.run();
    return doc;
}

}  // namespace json
