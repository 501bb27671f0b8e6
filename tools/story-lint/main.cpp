// story-lint: checks the game's stories and tables before play.
//
//   story-lint [--resources DIR] [--content DIR] [--json]   lint (exit 1 on any error)
//   story-lint --fix-text                                    write Localization.csv's English column
//                                                            from the stories, then lint
//   story-lint --next-ids WEEK ROOM                          the next free node and text ids
//
// Messages are "file:line:column: rule: message"; docs/story-writing.md lists the rules.
#include "Content.h"
#include "Diagnostics.h"
#include "TextSync.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/screens/ScreenTypes.h"
#include "game/story/StoryTags.h"
#include "game/tables/TableController.h"

#include <fmt/format.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Help that was asked for goes to stdout with exit code 0. A bad command line goes to stderr with
// 2, which keeps it apart from the 1 that main returns for errors.
int Usage(bool asked = false) {
    (asked ? std::cout : std::cerr) << "usage: story-lint [--resources DIR] [--content DIR] [--json] [--fix-text]\n"
                 "       story-lint [--resources DIR] [--content DIR] --next-ids WEEK ROOM\n";
    return asked ? 0 : 2;
}

// A data folder of its own for the engine, gone with the run.
struct TempDir {
    fs::path path;
    TempDir() {
        // The process id keeps runs at the same time out of each other's folders.
        path = fs::temp_directory_path() / fmt::format("story-lint-{}", ::getpid());
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    fs::path resources = fs::path(STORY_LINT_ROOT) / "resources";
    fs::path content = fs::path(STORY_LINT_ROOT) / "content";
    bool json = false, fixText = false;
    // Being set is also what selects the next-ids mode.
    std::optional<std::pair<int, std::int32_t>> nextIds;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that takes a value matches only when enough arguments follow; otherwise it
        // falls through to the usage error.
        if (arg == "--resources" && i + 1 < argc) resources = argv[++i];
        else if (arg == "--content" && i + 1 < argc) content = argv[++i];
        else if (arg == "--json") json = true;
        else if (arg == "--help" || arg == "-h") return Usage(true);
        else if (arg == "--fix-text") fixText = true;
        else if (arg == "--next-ids" && i + 2 < argc) {
            const auto week = game::ReadInt32(argv[i + 1]);
            const auto room = game::ReadInt32(argv[i + 2]);
            if (!week || !room) return Usage();
            nextIds.emplace(*week, *room);
            // Steps over both values, which were read by offset from i.
            i += 2;
        } else {
            return Usage();
        }
    }

    // Set before the engine is built, so that its start-up is covered as well.
    engine::Log::SetConsole(false);
    // Declared before the engine because locals are destroyed in reverse: the engine is gone
    // before its folder is removed.
    TempDir data;
    engine::Engine engine(engine::EngineConfig{.resourceRoot = resources, .dataDir = data.path});
    lint::Content lintContent = lint::ReadContent(resources, content);
    // The screens' templates are made with the game's own screen types, on a canvas of their own.
    engine::ui::UiSystem ui(engine.resources(), {});
    game::RegisterScreenTypes(ui.templates());
    // Content borrows the templates and canvas from ui, so ui has to outlive every use of
    // lintContent.
    lintContent.templates = &ui.templates();
    lintContent.canvas = &ui.CreateCanvas(engine.scene(), "Canvas").gameObject();
    game::TableController& tables = *game::TableController::Instance();
    lint::Diagnostics out;
    if (const game::TableLoadResult loaded = tables.InitCSV(); loaded) {
        lintContent.tables = &tables;
    } else {
        // A failed load does not end the run. lintContent.tables stays unset, which the modes
        // below test, and the error waits in out for the report.
        lint::ReportTableError(lintContent, loaded.error, out);
    }

    // This mode returns before the others, so --fix-text and --json have no effect beside it.
    if (nextIds) {
        if (!lintContent.tables) {
            std::cerr << out.Text();
            return 1;
        }
        const lint::NextIds ids = lint::NextFreeIds(lintContent, nextIds->first, nextIds->second);
        std::cout << fmt::format("week {} room {} (thread {:02}): next line {} text {}; next choice {} text {}\n",
                                 nextIds->first, nextIds->second, ids.thread, ids.line, ids.line + lint::kTextIdOffset,
                                 ids.choice, ids.choice + lint::kTextIdOffset);
        return 0;
    }

    if (fixText && lintContent.tables) {
        std::string error;
        const fs::path csv = lintContent.CsvFile("Localization");
        const lint::TextFix fix = lint::FixEnglishColumn(lintContent, csv, &error);
        // The returned counts are zero both when the file cannot be read and when nothing needed
        // changing, so the error string is what tells them apart.
        if (!error.empty()) {
            std::cerr << "story-lint: " << error << "\n";
            return 1;
        }
        // Progress goes to stderr, leaving stdout to the report so that --json output can still be
        // parsed.
        std::cerr << fmt::format("story-lint: {}: {} English cells written, {} rows added\n", lint::ShownPath(csv),
                                 fix.changed, fix.added);
        if (!fix.noChinese.empty()) {
            std::string ids;
            for (const std::int32_t id : fix.noChinese) ids += " " + std::to_string(id);
            std::cerr << fmt::format("story-lint: {} text ids have no Chinese text yet:{}\n", fix.noChinese.size(), ids);
        }
        // Lint what was written.
        if (const game::TableLoadResult reloaded = tables.InitCSV(); !reloaded) {
            lint::ReportTableError(lintContent, reloaded.error, out);
            // Puts the content in the same state as a failed first load, so the rules do not run
            // on tables that did not reload.
            lintContent.tables = nullptr;
        }
    }

    // Runs even when tables is null, so LintAll must allow for that.
    lint::LintAll(lintContent, out);
    out.Sort();
    std::cout << (json ? out.Json() : out.Text());
    // A table error reported above counts here too, as it went into the same Diagnostics.
    return out.HasErrors() ? 1 : 0;
}
