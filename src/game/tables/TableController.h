#pragma once
// The owner of every content table. InitCSV reads them all from the CSV text resources at every
// start and restart; afterwards they are only read. A missing or malformed table stops the
// loading: InitCSV reports the error (table, line, column, text) and the game shows it instead
// of starting.
#include "engine/platform/Random.h"
#include "game/core/Singleton.h"
#include "game/tables/AccountTableData.h"
#include "game/tables/AchievementTableData.h"
#include "game/tables/ContentData.h"
#include "game/tables/CsvReader.h"
#include "game/tables/DatingAppRefTableData.h"
#include "game/tables/DatingAppTableData.h"
#include "game/tables/DatingProfileRefTableData.h"
#include "game/tables/EmojiTableData.h"
#include "game/tables/EndingTableData.h"
#include "game/tables/InkVariableData.h"
#include "game/tables/PostContextTableData.h"
#include "game/tables/PostTableData.h"
#include "game/tables/TodoListRefTableData.h"
#include "game/tables/TodoListTableData.h"
#include "game/tables/TriggerTableData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>


namespace game {

// The outcome of loading the tables: ok, or the error that stopped the loading.
struct TableLoadResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

class TableController : public Singleton<TableController> {
public:
    // The tables, each a map from row id to row, in file order. Replaced as a whole by InitCSV.
    Table<ContentData> _LocalizationTable;
    Table<InkVariableData> _InkVariableTable;
    Table<AccountTableData> _AccountTable;
    Table<PostTableData> _PostTable;
    Table<PostContextTableData> _PostContextTable;
    Table<TriggerTableData> _TriggerTable;
    Table<TodoListTableData> _TodoListTable;
    Table<TodoListRefTableData> _TodoListRefTable;
    Table<DatingAppTableData> _DatingAppTable;
    Table<DatingAppRefTableData> _DatingAppInkRefTable;
    Table<DatingProfileRefTableData> _DatingProfileRefTable;
    Table<EndingTableData> _EndingTable;
    Table<AchievementTableData> _AchevementTable;
    // The emoji as a story line writes it -> the name of its picture.
    std::unordered_map<std::string, std::string> EmojiAndUnicodeDictionary;

    // The resource names under "CSV/", in loading order.
    static constexpr const char* TableNames[14] = {
        "Localization", "InkVariable",  "Account",          "Post",   "PostContent",
        "Trigger",      "TodoList",     "TodoListRef",      "DatingApp", "DatingAppRef",
        "DatingProfileRef", "Ending",   "Achievement",      "Emoji"};

    // (Re)loads every table, the Emoji table last. On an error the tables of the previous load
    // stay as they were, all of them; the error is logged and returned.
    TableLoadResult InitCSV();
    // The error of the last InitCSV, empty when it succeeded.
    const std::string& loadError() const { return loadError_; }
    // Counts the successful loads; rows cached from an earlier load are stale.
    std::uint64_t generation() const { return generation_; }

    // (Re)fills EmojiAndUnicodeDictionary from the "Emoji" table; two rows with the same emoji
    // are an error.
    TableLoadResult SetEmojiUnicodeTable();

    // The text `id` in the player's language; "No such string : " + id when the table has no such
    // row; the empty text when the row has no entry for the language.
    std::string GetLocaliztionText(std::int32_t id) const;
    // The display name of an account; "No such account : " + id when the table has none.
    std::string GetAccountText(std::int32_t accountid) const;

    // The to-do trigger ids offered for story week `week`: the fixed options in column order,
    // then as many random ones as the week offers, in drawing order.
    std::vector<std::int32_t> RandomTodoList(std::int32_t week) const;
    std::vector<std::int32_t> RandomTodoList(std::int32_t week, engine::Random& random) const;
    // The text of one to-do option of week `week`; logs "No text in todo list" + id and gives the
    // empty text when the week has no such option.
    std::string GetTodoOptionContent(std::int32_t week, std::int32_t triggerID) const;
    // Five different dating-app profile ids in random order: one important profile and four others.
    std::vector<std::int32_t> GetDatingAppCandidate() const;
    std::vector<std::int32_t> GetDatingAppCandidate(engine::Random& random) const;

    // The player's language (GameData.Language), asked of the source the player controller sets.
    // English until a source is set.
    std::int32_t PlayerLanguage() const;
    void SetLanguageSource(std::function<std::int32_t()> source) { languageSource_ = std::move(source); }

private:
    // The "Emoji" table as the emoji -> picture name map; throws TableError.
    static std::unordered_map<std::string, std::string> ReadEmojiDictionary();
    // The random numbers of the engine the controller runs in.
    engine::Random& SceneRandom() const;

    std::string loadError_;
    std::uint64_t generation_ = 0;
    std::function<std::int32_t()> languageSource_;
    mutable engine::Random fallbackRandom_;
};

}  // namespace game
