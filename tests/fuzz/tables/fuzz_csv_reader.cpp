// Reads the input as every kind of table. A malformed text must end in a TableError that names
// the place; any other exception, a crash or a sanitizer report is a fault.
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
#include "game/tables/TableError.h"
#include "game/tables/TodoListRefTableData.h"
#include "game/tables/TodoListTableData.h"
#include "game/tables/TriggerTableData.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

template <class T> void Read(const game::TextAsset& text) {
    try {
        auto table = game::CSVReader<T>::CreateTable(text);
        (void)table;
    } catch (const game::TableError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const game::TextAsset text{"Fuzz", std::string(reinterpret_cast<const char*>(data), size)};
    Read<game::ContentData>(text);
    Read<game::InkVariableData>(text);
    Read<game::AccountTableData>(text);
    Read<game::PostTableData>(text);
    Read<game::PostContextTableData>(text);
    Read<game::TriggerTableData>(text);
    Read<game::TodoListTableData>(text);
    Read<game::TodoListRefTableData>(text);
    Read<game::DatingAppTableData>(text);
    Read<game::DatingAppRefTableData>(text);
    Read<game::DatingProfileRefTableData>(text);
    Read<game::EndingTableData>(text);
    Read<game::AchievementTableData>(text);
    Read<game::EmojiTableData>(text);
    return 0;
}
