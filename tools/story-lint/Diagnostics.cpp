/*
 * Collects faults and warnings and prints them as text or JSON. Error and Warning settle the shown
 * path and place when they store an entry, so both writers can use the fields as they are. Entries
 * stay in the order found until Sort is called, and Text and Json follow whatever order stands
 * then.
 */
#include "Diagnostics.h"

#include <algorithm>
#include <fmt/format.h>

namespace lint {

namespace fs = std::filesystem;

// Both sides are made full paths before they are compared, and weakly_canonical does this even
// where the file does not exist. With /work as the working folder, /work/a/../b.ink shows as
// b.ink.
std::string ShownPath(const fs::path& file) {
    if (file.empty()) return {};
    std::error_code ec;
    const fs::path absolute = fs::weakly_canonical(fs::absolute(file, ec), ec);
    const fs::path here = fs::current_path(ec);
    const fs::path relative = absolute.lexically_relative(here);
    // A path that would have to climb out with "..", or one that could not be resolved, is shown
    // as it was given.
    if (!ec && !relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.generic_string();
}

// A fault of a whole file is shown at its first line, so an editor still opens it.
void Diagnostics::Error(const fs::path& file, int line, int column, std::string rule, std::string message) {
    entries_.push_back({ShownPath(file), std::max(line, 1), std::max(column, 1), std::move(rule), std::move(message),
                        Severity::Error});
}

void Diagnostics::Warning(const fs::path& file, int line, int column, std::string rule, std::string message) {
    entries_.push_back({ShownPath(file), std::max(line, 1), std::max(column, 1), std::move(rule), std::move(message),
                        Severity::Warning});
}

bool Diagnostics::HasErrors() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Diagnostic& d) { return d.severity == Severity::Error; });
}

void Diagnostics::Sort() {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Diagnostic& a, const Diagnostic& b) {
        if (a.file != b.file) return a.file < b.file;
        if (a.line != b.line) return a.line < b.line;
        return a.column < b.column;
    });
}

std::string Diagnostics::Text() const {
    std::string out;
    for (const Diagnostic& d : entries_) {
        out += fmt::format("{}:{}:{}: {}: {}{}\n", d.file, d.line, d.column, d.rule,
                           d.severity == Severity::Warning ? "warning: " : "", d.message);
    }
    return out;
}

namespace {

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string Diagnostics::Json() const {
    std::string out = "[";
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Diagnostic& d = entries_[i];
        // The comma goes before each entry but the first, so none trails at the end. Doubled
        // braces are fmt's escape for a plain one.
        out += fmt::format("{}\n  {{\"file\": {}, \"line\": {}, \"column\": {}, \"rule\": {}, \"severity\": {}, \"message\": {}}}",
                           i ? "," : "", JsonString(d.file), d.line, d.column, JsonString(d.rule),
                           d.severity == Severity::Warning ? "\"warning\"" : "\"error\"", JsonString(d.message));
    }
    return out + (entries_.empty() ? "]\n" : "\n]\n");
}

}  // namespace lint
