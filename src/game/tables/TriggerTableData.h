#pragma once
// A row of the Trigger table, one trigger rule. Columns: 0 rule id, 1 what the rule fires (a
// special id, a post id or a flag id), 2 its TriggerType, 3 the id of the event that fires the
// rule, 4 the TriggerType of that event. The two condition flag ids have no column and stay 0,
// so every shipped rule is unconditional.
#include "game/base/Enums.h"
#include "game/tables/BaseTable.h"

#include <cstdint>

namespace game {

class TriggerTableData : public BaseTable {
public:
    std::int32_t TargetID = 0;
    game::TriggerType TargetType = game::TriggerType::SPECIAL;
    std::int32_t TriggerID = 0;
    game::TriggerType TriggerType = game::TriggerType::SPECIAL;
    std::int32_t GameConditionID = 0;
    std::int32_t GameConditionID2 = 0;

    void LoadTable(const CsvGrid& grid, int row) override;
};

}  // namespace game
