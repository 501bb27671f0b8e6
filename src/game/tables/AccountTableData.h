#pragma once
// A row of the Account table. Columns: 0 account id, 1 text id of the display name, 2 text id of
// the profile, 3 AccountType, 4 handle, 5 follower count, 6-8 up to three follower account ids
// (reading stops at the first missing or empty cell).
#include "game/base/Enums.h"
#include "game/tables/BaseTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class AccountTableData : public BaseTable {
public:
    std::int32_t NameTID = 0;
    std::int32_t ProfileTID = 0;
    game::AccountType AccountType = game::AccountType::Main;
    std::string AccountName;
    std::int32_t FollowerCount = 0;
    std::vector<std::int32_t> FollowerAccount;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
