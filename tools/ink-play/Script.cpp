/*
 * Turns script text into the list of operations that a player runs in order. ParseScript cuts the
 * text into lines and hands each one that is neither blank nor a // line to parseLine, which
 * splits off the operation name, checks the arguments and fills an Operation. The first fault
 * throws ScriptError, so the caller gets either the whole script or nothing.
 */
#include "Script.h"

#include "base/Trim.h"

#include <charconv>

namespace inkplay {

namespace {

std::string trim(const std::string& s) { return std::string(base::Trim(s, " \t\r\n")); }

// Empty text is not a number, which is also what makes a lone minus sign fail in parseValue.
bool allDigits(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The digit check comes first because from_chars would accept a minus sign and stop without an
// error at the first stray character. With digits only, the one failure left for it to report is a
// number beyond int64_t.
int64_t nonNegative(const std::string& text, const std::string& what, const std::string& where) {
    if (!allDigits(text)) throw ScriptError(where + ": " + what + " must be a non-negative integer, not '" + text + "'");
    int64_t v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc()) throw ScriptError(where + ": " + what + " is too large: '" + text + "'");
    return v;
}

ink::Value parseValue(const std::string& text, const std::string& where) {
    // The minus is dropped for the digit check alone and from_chars still reads the full text: for
    // -12 the check sees 12 and the value is -12.
    std::string digits = !text.empty() && text[0] == '-' ? text.substr(1) : text;
    if (allDigits(digits)) {
        int64_t v = 0;
        std::from_chars(text.data(), text.data() + text.size(), v);
        return ink::Value::Int(static_cast<int32_t>(v));
    }
    if (text == "true") return ink::Value::Bool(true);
    if (text == "false") return ink::Value::Bool(false);
    // The size test keeps a lone quote from counting as both ends. The inside is taken as it
    // stands, with no escape sequences.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return ink::Value::String(text.substr(1, text.size() - 2));
    throw ScriptError(where + ": value must be an integer, true, false or a \"string\", not '" + text + "'");
}

Operation parseLine(const std::string& line, const std::string& where) {
    size_t space = line.find_first_of(" \t");
    std::string name = space == std::string::npos ? line : line.substr(0, space);
    std::string rest = space == std::string::npos ? std::string() : trim(line.substr(space + 1));
    Operation op{OpKind::Continue, line, {}, {}, 0, 0};
    static const std::pair<const char*, OpKind> noArgs[] = {
        {"continue", OpKind::Continue}, {"all", OpKind::All}, {"choices", OpKind::Choices},
        {"default-flow", OpKind::DefaultFlow}, {"flows", OpKind::Flows}, {"is-default", OpKind::IsDefault},
        {"global-tags", OpKind::GlobalTags}, {"save", OpKind::Save}, {"load", OpKind::Load}, {"errors", OpKind::Errors}};
    for (auto& [n, k] : noArgs) {
        if (name == n) {
            if (!rest.empty()) throw ScriptError(where + ": '" + name + "' takes no argument");
            op.kind = k;
            return op;
        }
    }
    auto need = [&](const char* what) {
        if (rest.empty()) throw ScriptError(where + ": '" + name + "' needs " + what);
    };
    if (name == "choose") {
        need("a choice index");
        op.kind = OpKind::Choose;
        op.a = nonNegative(rest, "the choice index", where);
    } else if (name == "goto") {
        need("a path");
        op.kind = OpKind::Goto;
        op.text = rest;
    } else if (name == "flow") {
        need("a flow name");
        op.kind = OpKind::Flow;
        // The whole rest of the line is the name, so spaces inside it are kept, as they are for a
        // goto path.
        op.text = rest;
    } else if (name == "get" || name == "observe") {
        need("a variable name");
        if (rest.find_first_of(" \t") != std::string::npos) throw ScriptError(where + ": '" + name + "' takes one variable name");
        op.kind = name == "get" ? OpKind::Get : OpKind::Observe;
        op.text = rest;
    } else if (name == "set") {
        // Only the first gap separates the name from the value, so set x "a b" gives the name x
        // and the string a b.
        size_t sp = rest.find_first_of(" \t");
        if (sp == std::string::npos) throw ScriptError(where + ": 'set' needs a variable name and a value");
        op.kind = OpKind::Set;
        op.text = rest.substr(0, sp);
        op.value = parseValue(trim(rest.substr(sp + 1)), where);
    } else if (name == "play") {
        size_t sp = rest.find_first_of(" \t");
        if (sp == std::string::npos) throw ScriptError(where + ": 'play' needs SEED and STEPS");
        std::string second = trim(rest.substr(sp + 1));
        if (second.find_first_of(" \t") != std::string::npos) throw ScriptError(where + ": 'play' needs SEED and STEPS");
        op.kind = OpKind::Play;
        op.a = nonNegative(rest.substr(0, sp), "the seed", where);
        op.b = nonNegative(second, "the number of steps", where);
    } else {
        throw ScriptError(where + ": unknown operation '" + name + "'");
    }
    return op;
}

} // namespace

std::vector<Operation> ParseScript(const std::string& text, const std::string& fileName) {
    std::vector<Operation> ops;
    size_t start = 0;
    int lineNo = 0;
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        if (nl == std::string::npos) nl = text.size();
        // Skipped lines are counted too, so the number in a message matches the line in the script
        // file.
        ++lineNo;
        std::string line = trim(text.substr(start, nl - start));
        // A // counts only at the start of the trimmed line. After an operation it is read as an
        // argument, so "all // rest" is refused.
        if (!line.empty() && line.rfind("//", 0) != 0) ops.push_back(parseLine(line, fileName + ":" + std::to_string(lineNo)));
        if (nl == text.size()) break;
        start = nl + 1;
    }
    return ops;
}

} // namespace inkplay
