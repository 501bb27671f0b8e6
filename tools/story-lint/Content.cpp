/*
 * Gathers the linter's input and runs the rules over it. ReadContent collects the stories and the
 * file line of each table row, the caller then sets the tables if they loaded, and LintAll reports
 * into one Diagnostics. ReportTableError turns the text of a load error back into a place in a
 * file.
 */
#include "Content.h"

#include "game/story/StoryTags.h"

#include <fstream>
#include <regex>

namespace lint {

namespace fs = std::filesystem;

int Content::RowLine(const std::string& table, std::int32_t id) const {
    const auto t = rowLines.find(table);
    if (t == rowLines.end()) return 0;
    const auto r = t->second.find(id);
    return r == t->second.end() ? 0 : r->second;
}

bool Content::PictureHasWords(const std::string& folder, const std::string& name) const {
    std::ifstream in(content / "art" / (folder + name + ".svg"), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("<text") != std::string::npos) return true;
    }
    return false;
}

const StorySource* Content::Story(int week) const {
    for (const StorySource& s : stories) {
        if (s.week == week) return &s;
    }
    return nullptr;
}

Content ReadContent(const fs::path& resources, const fs::path& content) {
    Content c;
    c.resources = resources;
    c.content = content;
    for (const fs::path& file : FindWeekSources(content)) c.stories.push_back(ReadInkSource(file));
    for (const auto& table : game::TableController::Tables) {
        const char* name = table.name;
        std::ifstream in(c.CsvFile(name), std::ios::binary);
        std::string line;
        auto& lines = c.rowLines[name];
        for (int number = 1; std::getline(in, line); ++number) {
            if (number == 1) continue;
            const std::string_view first = std::string_view(line).substr(0, line.find(','));
            // A first cell that is no number is passed over, and emplace keeps the earlier line
            // when an id is repeated.
            if (const auto id = game::ReadInt32(first)) lines.emplace(*id, number);
        }
    }
    return c;
}

void ReportTableError(const Content& c, const std::string& error, Diagnostics& out) {
    // "Table "Name", line L, column C: ..." (column 0 is the id) or "Table "Name": ..."
    static const std::regex place(R"re(^Table "([A-Za-z]+)"(?:, line (\d+), column (-?\d+))?)re");
    std::smatch m;
    if (!std::regex_search(error, m, place)) {
        out.Error(c.resources / "CSV", 0, 0, "table", error);
        return;
    }
    const int line = m[2].matched ? std::stoi(m[2].str()) : 0;
    // Message columns count from 0 and shown ones from 1: "column 2" becomes 3, and -1 becomes 0,
    // which Error raises to 1.
    const int column = m[3].matched ? std::stoi(m[3].str()) + 1 : 0;
    out.Error(c.CsvFile(m[1].str()), line, column, "table", error);
}

void LintAll(const Content& content, Diagnostics& out) {
    for (const StorySource& s : content.stories) {
        for (const std::string& problem : s.problems) out.Error(s.file, 0, 0, "source", problem);
    }
    CheckLines(content, out);
    CheckIds(content, out);
    CheckStories(content, out);
    // Without loaded tables these two families are left out; the others still run.
    if (content.tables) {
        CheckTriggers(content, out);
        CheckTables(content, out);
    }
    CheckTemplates(content, out);
}

}  // namespace lint
