#pragma once
// Everything the linter checks, read once: the week stories from their ink sources, the tables
// through the game's own table loading (so the linter reads them as the game does), and where each
// table row stands in its file.
#include "Diagnostics.h"
#include "InkSource.h"

#include "game/tables/TableController.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
namespace ui {
class TemplateFactory;
}
}  // namespace engine

namespace lint {

struct Content {
    std::filesystem::path resources;  // the resource root (CSV/, InkStory/, pictures, UIComponent/)
    std::filesystem::path content;    // the ink sources
    std::vector<StorySource> stories;
    // The loaded tables; null when they did not load (the load error is then reported).
    const game::TableController* tables = nullptr;
    // The game's template factory (its screen types registered) and a canvas object to make the
    // templates under, so that each screen binds its parts; null: templates are only parsed.
    engine::ui::TemplateFactory* templates = nullptr;
    engine::Object* canvas = nullptr;
    // table name -> row id -> line of the file (the first line holding the id).
    std::map<std::string, std::map<std::int32_t, int>> rowLines;

    std::filesystem::path CsvFile(const std::string& table) const { return resources / "CSV" / (table + ".csv"); }
    int RowLine(const std::string& table, std::int32_t id) const;
    // Whether the art source of a picture (content/art/<folder><name>.svg) has words on it, so
    // that English players need its "_EN" variant.
    bool PictureHasWords(const std::string& folder, const std::string& name) const;
    // The story of a week; null when there is none.
    const StorySource* Story(int week) const;
};

// Reads the stories under `content` and each table file's row lines; the tables themselves are
// loaded by the caller (through TableController::InitCSV under an engine on `resources`).
Content ReadContent(const std::filesystem::path& resources, const std::filesystem::path& content);

// A table load error (as TableController::InitCSV returns it) at its table's file, line and
// column when the message names them.
void ReportTableError(const Content& content, const std::string& error, Diagnostics& out);

// The rules, each family reporting under its rule names (docs/story-writing.md lists them).
void CheckLines(const Content& content, Diagnostics& out);
void CheckIds(const Content& content, Diagnostics& out);
void CheckStories(const Content& content, Diagnostics& out);
void CheckTriggers(const Content& content, Diagnostics& out);
void CheckTables(const Content& content, Diagnostics& out);
void CheckTemplates(const Content& content, Diagnostics& out);

// Every rule in order.
void LintAll(const Content& content, Diagnostics& out);

}  // namespace lint
