#pragma once
// The owner of every content table. InitCSV reads them all from the CSV text resources at every
// start and restart; afterwards they are only read. A missing or malformed table stops the
// loading: InitCSV reports the error (table, line, column, text) and the game shows it instead
// of starting.
#include "base/Signal.h"
#include "engine/platform/Random.h"
#include "game/base/Singleton.h"
#include "game/tables/CsvReader.h"
#include "game/tables/TableList.h"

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
    // The tables (TableList.h), each a map from row id to row, in file order. Replaced as a whole
    // by InitCSV.
#define VELMORA_TABLE_MEMBER(Name, Row, Member, Columns) Table<Row> Member;
    VELMORA_ROW_TABLES(VELMORA_TABLE_MEMBER)
#undef VELMORA_TABLE_MEMBER
    // The emoji as a story line writes it -> the name of its picture.
    std::unordered_map<std::string, std::string> EmojiAndUnicodeDictionary;

    // A table's resource name under "CSV/" and the columns of the shipped file.
    struct TableInfo {
        const char* name;
        std::size_t columns;
    };
    // Every table, in loading order.
#define VELMORA_TABLE_INFO(Name, Row, Member, Columns) TableInfo{#Name, Columns},
    static constexpr TableInfo Tables[] = {VELMORA_TABLES(VELMORA_TABLE_INFO)};
#undef VELMORA_TABLE_INFO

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
    // English while no source is connected.
    std::int32_t PlayerLanguage() const;
    // `source` replaces the one before it and answers for as long as the connection lives.
    base::Connection SetLanguageSource(std::function<std::int32_t()> source);

private:
    // The emoji table `name` as the emoji -> picture name map; throws TableError.
    static std::unordered_map<std::string, std::string> ReadEmojiDictionary(std::string_view name);
    // The random numbers of the engine the controller runs in.
    engine::Random& SceneRandom() const;

    std::string loadError_;
    std::uint64_t generation_ = 0;
    base::Signal<std::int32_t&> languageSource_;  // sets the language it is given
    mutable engine::Random fallbackRandom_;
};

}  // namespace game
