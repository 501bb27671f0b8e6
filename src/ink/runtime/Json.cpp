/*
 * Builds compact JSON by appending to one string. Keys, values and opening brackets call separator
 * first, which decides on a comma from first_, a stack with one flag per open object or array.
 * Callers must pair each start with its end and write a key before each value in an object, since
 * the writer checks neither.
 */
#include "ink/runtime/Json.h"

#include "ink/runtime/Number.h"

#include <charconv>
#include <cstring>

namespace ink::detail {

// ---- writer ----

void JsonWriter::separator() {
    // The key already wrote any comma needed, so its value gets none.
    if (afterKey_) { afterKey_ = false; return; }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

void JsonWriter::objectStart() { separator(); out_ += '{'; first_.push_back(true); }
// No separator here: the matching start already marked the parent as non-empty.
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
        // Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text intact.
        if (u >= 0x20 && u != '"' && u != '\\') continue;
        // Flushes the plain text before this character. For a"b, "a" goes out here, then the
        // escaped quote, and "b" after the loop.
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
    // The prefix is not escaped, so it must be a character JSON allows as it is.
    out_ += prefix;
    escaped(text);
    out_ += '"';
}

void JsonWriter::integer(int64_t value) {
    separator();
    // The longest int64_t takes 20 characters with its sign, so the conversion always fits.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    out_.append(buf, r.ptr);
}

void JsonWriter::floating(float value) { separator(); out_ += floatToJson(value); }
void JsonWriter::boolean(bool value) { separator(); out_ += value ? "true" : "false"; }
void JsonWriter::null() { separator(); out_ += "null"; }

} // namespace ink::detail
