// Reads the input as every kind of table. A malformed text must end in a TableError that names
// the place; any other exception, a crash or a sanitizer report is a fault.
#include "game/tables/CsvReader.h"
#include "game/tables/TableError.h"
#include "game/tables/TableList.h"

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
#define VELMORA_FUZZ_READ(Name, Row, Member, Columns) Read<game::Row>(text);
    VELMORA_TABLES(VELMORA_FUZZ_READ)
#undef VELMORA_FUZZ_READ
    return 0;
}
