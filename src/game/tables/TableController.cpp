/*
 * Loads the content tables and answers lookups in them. InitCSV reads each table through ReadTable
 * into a local map and moves the maps into the members only after the last read has succeeded; a
 * TableError on the way ends in loadError_ and the returned result. The lookups then join tables
 * by id, for example an account row to its name's text id and on to the text in the player's
 * language. The random picks draw from copied id lists, so the tables stay unchanged.
 */
#include "game/tables/TableController.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "game/base/GameIds.h"
#include "game/base/LanguageCode.h"
#include "game/tables/ResourcesLoader.h"
#include "game/tables/TableError.h"

#include <fmt/format.h>

namespace game {
namespace {

// Every table the game reads needs rows: one without (only a header, a file saved with LF line
// ends, which reads as one line, or bytes that are no table) would leave every lookup empty.
void RequireRows(const TextAsset& asset, std::size_t rows) {
    if (rows > 0) return;
    // True only when the text has an LF but no CR LF at all. Such a file reads as a single header
    // line, so the message names the line ends as the cause.
    const bool lf = asset.text.find('\n') != std::string::npos && asset.text.find("\r\n") == std::string::npos;
    throw TableError(asset.name, lf ? "no rows: line ends are LF; tables need CR LF" : "no rows below the header");
}

template <class T>
Table<T> ReadTable(std::string_view name) {
    // A missing resource is an empty optional here and becomes a TableError, so InitCSV handles it
    // like a malformed table.
    std::optional<TextAsset> asset = ResourcesLoader::LoadCSV(name);
    if (!asset) throw TableError(std::string(name), "CSV not found : " + std::string(name));
    Table<T> table = CSVReader<T>::CreateTable(*asset);
    RequireRows(*asset, table.size());
    return table;
}

// Picks the table's name out of its list entry as a string, so the name is not written a second
// time here.
#define VELMORA_NAME(Name, Row, Member, Columns) #Name
constexpr std::string_view kEmojiTable = VELMORA_DICTIONARY_TABLE(VELMORA_NAME);
#undef VELMORA_NAME

// The platform's generator; a fixed one when no engine runs (tools without a scene).
// Takes the entry at a uniformly drawn index out of `pool`.
std::int32_t TakeRandom(std::vector<std::int32_t>& pool, engine::Random& random) {
    // The pool must not be empty, as there would be no entry to take; callers test this before
    // each draw.
    const int index = random.Range(0, static_cast<int>(pool.size()));
    std::int32_t id = pool[static_cast<std::size_t>(index)];
    // Removing the entry keeps later draws from the same pool from taking it again.
    pool.erase(pool.begin() + index);
    return id;
}

}  // namespace

TableLoadResult TableController::InitCSV() {
    try {
        // Read into fresh maps first, so a table that fails leaves the previous load whole.
#define VELMORA_READ(Name, Row, Member, Columns) auto Member##Read = ReadTable<Row>(#Name);
        VELMORA_ROW_TABLES(VELMORA_READ)
#undef VELMORA_READ
        engine::Log::Info("End of int bundle csv");
        // Read before the first member is replaced, because a repeated emoji throws too.
        auto emoji = ReadEmojiDictionary(kEmojiTable);

#define VELMORA_KEEP(Name, Row, Member, Columns) Member = std::move(Member##Read);
        VELMORA_ROW_TABLES(VELMORA_KEEP)
#undef VELMORA_KEEP
        EmojiAndUnicodeDictionary = std::move(emoji);
        // Reached only when all tables are in place, so a failed load leaves the number unchanged
        // and cached rows still match it.
        ++generation_;
    } catch (const TableError& e) {
        loadError_ = e.what();
        engine::Log::Error(loadError_);
        return {false, loadError_};
    }
    loadError_.clear();
    return {};
}

std::unordered_map<std::string, std::string> TableController::ReadEmojiDictionary(std::string_view name) {
    std::optional<TextAsset> asset = ResourcesLoader::LoadCSV(name);
    if (!asset) throw TableError(std::string(name), "CSV not found : " + std::string(name));
    // The rows as CSVReader maps them, each with the line it came from, for the message.
    const CsvGrid grid = CSVReaderBase::SplitCsvGrid(asset->text, asset->name);
    OrderedMap<std::int32_t, std::pair<EmojiTableData, int>> rows;
    for (int r = 1; r < grid.Rows() - 1; ++r) {
        EmojiTableData row;
        row.LoadTable(grid, r);
        const std::int32_t id = row.Id;
        rows.Set(id, {std::move(row), r + 1});
    }
    RequireRows(*asset, rows.size());
    std::unordered_map<std::string, std::string> dictionary;
    dictionary.reserve(rows.size());
    for (const auto& [id, entry] : rows) {
        const auto& [row, line] = entry;
        // emplace does not overwrite: it reports false when the emoji is already a key, even if
        // both rows name the same picture.
        if (!dictionary.emplace(row.Emoji, row.PrefabName).second) {
            throw TableError(std::string(name), line, 1, row.Emoji, "emoji already in an earlier row");
        }
    }
    return dictionary;
}

TableLoadResult TableController::SetEmojiUnicodeTable() {
    try {
        // The assignment happens only after a complete read, so an error keeps the old dictionary.
        // Unlike InitCSV, this changes neither loadError_ nor the generation.
        EmojiAndUnicodeDictionary = ReadEmojiDictionary(kEmojiTable);
    } catch (const TableError& e) {
        engine::Log::Error(e.what());
        return {false, e.what()};
    }
    return {};
}

std::int32_t TableController::PlayerLanguage() const {
    std::int32_t language = LanguageCode::English;
    // A connected source overwrites the variable through the reference; with none, the English set
    // above remains.
    languageSource_.Invoke(language);
    return language;
}

base::Connection TableController::SetLanguageSource(std::function<std::int32_t()> source) {
    // Dropping the old listener first leaves a single one to decide the language.
    languageSource_.RemoveAllListeners();
    return languageSource_.Connect([source = std::move(source)](std::int32_t& language) { language = source(); });
}

std::string TableController::GetLocaliztionText(std::int32_t id) const {
    const ContentData* row = _LocalizationTable.Find(id);
    if (!row) return "No such string : " + std::to_string(id);
    const std::string* text = row->Text(PlayerLanguage());
    return text ? *text : std::string();
}

std::string TableController::GetAccountText(std::int32_t accountid) const {
    if (const AccountTableData* row = _AccountTable.Find(accountid)) return GetLocaliztionText(row->NameTID);
    return "No such account : " + std::to_string(accountid);
}

engine::Random& TableController::SceneRandom() const {
    // The draws of the game's engine; a controller outside any engine keeps numbers of its own.
    engine::Engine* engine = gameObject().scene().engine();
    // fallbackRandom_ is mutable because drawing advances it even in const methods.
    return engine ? engine->random() : fallbackRandom_;
}

std::vector<std::int32_t> TableController::RandomTodoList(std::int32_t week) const {
    return RandomTodoList(week, SceneRandom());
}

std::vector<std::int32_t> TableController::RandomTodoList(std::int32_t week, engine::Random& random) const {
    const std::int32_t rowId = ids::TodoListID(week);
    const TodoListTableData* row = _TodoListTable.Find(rowId);
    if (!row) {
        engine::Log::Error(fmt::format("No TodoList row {} for week {}", rowId, week));
        return {};
    }
    std::vector<std::int32_t> result = row->FixOption.Keys();
    std::vector<std::int32_t> pool = row->RandomOption.Keys();
    // Fixed options count towards the quantity: 5 options with 2 fixed leave 3 draws. With more
    // fixed ones than the quantity this is negative, the loop below does not run, and all fixed
    // ones are still returned.
    const int draws = row->OptionQuantity - static_cast<int>(result.size());
    if (draws > static_cast<int>(pool.size())) {
        // Only logged; the list then comes out shorter than the quantity.
        engine::Log::Error(fmt::format("TodoList row {} offers {} options but has only {} fixed and {} random ones",
                                       rowId, row->OptionQuantity, result.size(), pool.size()));
    }
    for (int i = 0; i < draws && !pool.empty(); ++i) result.push_back(TakeRandom(pool, random));
    return result;
}

std::string TableController::GetTodoOptionContent(std::int32_t week, std::int32_t triggerID) const {
    const std::int32_t rowId = ids::TodoListID(week);
    const TodoListTableData* row = _TodoListTable.Find(rowId);
    if (row) {
        // Fixed options are searched first, so an id present in both lists gives the fixed text.
        if (const std::int32_t* text = row->FixOption.Find(triggerID)) return GetLocaliztionText(*text);
        if (const std::int32_t* text = row->RandomOption.Find(triggerID)) return GetLocaliztionText(*text);
    }
    engine::Log::Error("No text in todo list" + std::to_string(triggerID));
    return {};
}

std::vector<std::int32_t> TableController::GetDatingAppCandidate() const {
    return GetDatingAppCandidate(SceneRandom());
}

std::vector<std::int32_t> TableController::GetDatingAppCandidate(engine::Random& random) const {
    std::vector<std::int32_t> important, others;
    for (const auto& [id, row] : _DatingAppTable) (row.IsImportant ? important : others).push_back(id);
    if (important.empty() || others.size() < 4) {
        // The selection goes on after the log: one important and two other profiles give a list of
        // three.
        engine::Log::Error(fmt::format("DatingApp table needs one important and four other profiles, has {} and {}",
                                       important.size(), others.size()));
    }
    std::vector<std::int32_t> candidates;
    if (!important.empty()) candidates.push_back(TakeRandom(important, random));
    for (int i = 0; i < 4 && !others.empty(); ++i) candidates.push_back(TakeRandom(others, random));
    // Drawing the chosen ids out once more shuffles them, so the important profile is not always
    // first.
    std::vector<std::int32_t> result;
    while (!candidates.empty()) result.push_back(TakeRandom(candidates, random));
    return result;
}

}  // namespace game
