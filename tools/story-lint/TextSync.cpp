/*
 * Derives English table text from tagged story lines, writes it into a CSV file, and picks unused
 * node ids for a room. EnglishFromLine turns one line into its cell text; FixEnglishColumn gathers
 * those results by text id, walks the file row by row, then appends the ids it did not meet. The
 * loaded tables serve for comparison while the file's own text is what gets copied, so both must
 * hold the same data, and content.tables must be set beforehand. NextFreeIds needs the stories
 * alone and works from the digits of their node ids.
 */
#include "TextSync.h"

#include "game/base/LanguageCode.h"
#include "game/story/StoryTags.h"
#include "game/tables/CsvLineScanner.h"

#include <fmt/format.h>

#include <fstream>
#include <set>
#include <sstream>

namespace lint {

namespace fs = std::filesystem;

namespace {

// Drops each escaping backslash and keeps the character after it, so "a\#b" gives "a#b". A lone
// backslash at the very end has nothing to escape and stays.
std::string Unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Quotes a cell only when it holds a comma, quote or line break, and doubles inner quotes: say
// "hi" becomes "say ""hi""".
std::string CsvCell(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string out = "\"";
    for (const char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// Goes from account to name text id to English text. A gap at any step gives an empty string,
// which EnglishFromLine treats as a name not found.
std::string EnglishName(const game::TableController& tables, std::int32_t account) {
    const auto* row = tables._AccountTable.Find(account);
    if (!row) return {};
    const auto* text = tables._LocalizationTable.Find(row->NameTID);
    const std::string* english = text ? text->Text(game::LanguageCode::English) : nullptr;
    return english ? *english : std::string();
}

}  // namespace

std::optional<std::string> EnglishFromLine(const TaggedLine& line, const game::TableController& tables,
                                           std::string* problem) {
    // This check must come before the tags are indexed below.
    if (line.tags.size() < game::kLineTagCount) return std::nullopt;
    const auto tid = game::ReadInt32(line.tags[2]);
    if (!tid || *tid <= 0) return std::nullopt;
    // Unescape before the name search, since table names are compared with the plain text.
    std::string text = Unescaped(line.text);
    if (line.tags[6] != "None") {
        int index = 0;
        for (const std::string& piece : game::SplitAt(line.tags[6], ',')) {
            const auto account = game::ReadInt32(piece);
            if (!account || !tables._AccountTable.Contains(*account)) continue;  // the mentions rule reports it
            // Numbers follow the order of tag 6, not the order in the text: "Bob meets Ann" with
            // Ann listed first becomes "{1} meets {0}". One entry replaces one occurrence, and a
            // skipped account uses up no number.
            const std::string name = EnglishName(tables, *account);
            const std::size_t at = name.empty() ? std::string::npos : text.find(name);
            if (at == std::string::npos) {
                if (problem) *problem = fmt::format("mentions {} but its text does not hold the name \"{}\"", *account, name);
                return std::nullopt;
            }
            text.replace(at, name.size(), fmt::format("{{{}}}", index++));
        }
    }
    return text;
}

TextFix FixEnglishColumn(const Content& content, const fs::path& csvFile, std::string* error) {
    TextFix fix;
    // Being ordered by id, the map also makes the appended rows come out in rising order.
    std::map<std::int32_t, std::string> english;  // text id -> English from the stories
    for (const StorySource& story : content.stories) {
        for (const TaggedLine& line : story.lines) {
            if (auto text = EnglishFromLine(line, *content.tables)) {
                // When several lines share a text id, emplace keeps the first one read. The
                // dereference holds because EnglishFromLine returns text only after reading this
                // same tag.
                english.emplace(*game::ReadInt32(line.tags[2]), std::move(*text));
            }
        }
    }
    std::ifstream in(csvFile, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + csvFile.string();
        return fix;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::string out;
    std::set<std::int32_t> seen;
    std::size_t start = 0;
    bool header = true;
    while (start < text.size()) {
        // Only the last row can lack a CRLF; its eol is then empty.
        std::size_t end = text.find("\r\n", start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 2;
        if (end == std::string::npos) end = text.size();
        const std::string row = text.substr(start, end - start);
        const std::string eol = text.substr(end, next - end);
        start = next;
        std::vector<std::string> cells;
        game::ScanCsvLine(row, [&](std::string_view cell) { cells.emplace_back(cell); });
        const auto id = cells.empty() ? std::nullopt : game::ReadInt32(cells[0]);
        const auto it = id ? english.find(*id) : english.end();
        // The insert stands last so that only rows with story text are marked as seen. The first
        // row is copied whatever it holds, and a repeated id is copied as written after its first
        // row.
        if (header || it == english.end() || !seen.insert(*id).second) {
            out += row + eol;
            header = false;
            continue;
        }
        const auto* current = content.tables->_LocalizationTable.Find(*id);
        const std::string* chinese = current ? current->Text(game::LanguageCode::ChineseTraditional) : nullptr;
        // Noted before the English comparison, so rows that need no rewrite are listed too.
        if (!chinese || chinese->empty()) fix.noChinese.push_back(*id);
        const std::string* currentEnglish = current ? current->Text(game::LanguageCode::English) : nullptr;
        // Comparing parsed text rather than raw cells leaves a row alone when only its quoting
        // differs from CsvCell's.
        if (currentEnglish && *currentEnglish == it->second) {
            out += row + eol;
            continue;
        }
        // The id and the Chinese cell stay as written; only the English cell is made anew.
        const std::size_t firstComma = row.find(',');
        std::size_t secondComma = std::string::npos;
        if (firstComma != std::string::npos) {
            // Finds the comma that ends the Chinese cell, passing over commas inside quotes. In
            // 7,"a,b",old that is the one at index 7. A doubled quote flips the flag twice and so
            // changes nothing.
            bool quoted = false;
            for (std::size_t i = firstComma + 1; i < row.size(); ++i) {
                if (row[i] == '"') quoted = !quoted;
                else if (row[i] == ',' && !quoted) {
                    secondComma = i;
                    break;
                }
            }
        }
        const std::string kept = secondComma == std::string::npos ? row.substr(0, firstComma) + "," : row.substr(0, secondComma);
        out += kept + "," + CsvCell(it->second) + (eol.empty() ? "\r\n" : eol);
        ++fix.changed;
    }
    // A copied last row may have no line end, and the first appended row would run on from it.
    if (!out.empty() && !out.ends_with("\r\n")) out += "\r\n";
    for (const auto& [id, line] : english) {
        if (seen.contains(id)) continue;
        out += fmt::format("{},,{}\r\n", id, CsvCell(line));
        ++fix.added;
        fix.noChinese.push_back(id);
    }
    // With nothing changed or added, the file is not opened for writing at all.
    if (fix.changed || fix.added) {
        std::ofstream(csvFile, std::ios::binary) << out;
    }
    return fix;
}

NextIds NextFreeIds(const Content& content, int week, std::int32_t room) {
    std::set<std::int32_t> used;
    std::map<int, std::int32_t> maxLine, maxChoice;  // thread -> highest id
    std::set<int> threads;
    int roomThread = 0;
    for (const StorySource& story : content.stories) {
        for (const TaggedLine& line : story.lines) {
            if (line.tags.size() < 2) continue;
            const auto id = game::ReadInt32(line.tags[1]);
            if (!id) continue;
            used.insert(*id);
            if (*id / 100000 != 400 + week) continue;
            const int thread = *id / 1000 % 100;
            threads.insert(thread);
            const int n = *id % 1000;
            // A new map entry starts at 0, so the first id always becomes the top.
            auto& top = n >= 101 ? maxChoice[thread] : maxLine[thread];
            top = std::max(top, *id);
            // The first non-choice line tagged with the room settles its thread; threads from 90
            // up are never taken as a room's own.
            if (!line.isChoice && line.tags.size() > 7 && game::ReadInt32(line.tags[7]) == room && thread < 90 && roomThread == 0)
                roomThread = thread;
        }
    }
    NextIds next;
    // No thread yet for this room: take the lowest number from 1 that the week does not use.
    if (roomThread == 0) {
        roomThread = 1;
        while (threads.contains(roomThread)) ++roomThread;
    }
    next.thread = roomThread;
    const std::int32_t base = 40000000 + week * 100000 + roomThread * 1000;
    next.line = maxLine.contains(roomThread) ? maxLine[roomThread] + 1 : base + 1;
    next.choice = maxChoice.contains(roomThread) ? maxChoice[roomThread] + 1 : base + 101;
    while (used.contains(next.line)) ++next.line;
    while (used.contains(next.choice)) ++next.choice;
    return next;
}

}  // namespace lint
