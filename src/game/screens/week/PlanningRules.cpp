/*
 * Computes the planning's title text, colours and rows from plain values, keeping no state of its
 * own between calls.
 */
#include "game/screens/week/PlanningRules.h"

#include "game/data/GlobalDefine.h"

#include <fmt/format.h>

namespace game::planning {

std::string DateRangeText(std::int32_t week) {
    const auto [first, last] = GlobalDefine::GetWeekInterval(week);
    return fmt::format("({}/{}-{}/{})", first.Month(), first.Day(), last.Month(), last.Day());
}

std::vector<int> ChipColourIndexes(std::size_t chips, engine::Random& random) {
    std::vector<int> pool{0, 1, 2};
    std::vector<int> out;
    out.reserve(chips);
    for (std::size_t i = 0; i < chips; ++i) {
        const int drawn = pool[static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())))];
        out.push_back(drawn);
        // Drawing 0 first makes the pool {0, 1, 2, 1, 2}, so 0 then holds one place in five.
        for (int other = 0; other < 3; ++other) {
            if (other != drawn) pool.push_back(other);
        }
    }
    return out;
}

std::vector<std::size_t> ChipRows(const std::vector<float>& chipWidths, const std::vector<float>& rowWidths) {
    std::vector<std::size_t> rows;
    rows.reserve(chipWidths.size());
    if (rowWidths.empty()) return std::vector<std::size_t>(chipWidths.size(), 0);
    std::size_t r = 0;
    float used = 0;
    for (float width : chipWidths) {
        used += width;
        // Widths 60, 50, 40 in two rows of 100: 60 + 50 = 110 opens row 1, where 50 + 40 = 90
        // fits, giving {0, 1, 1}. A first chip wider than row 0 also moves on, leaving that row
        // empty.
        if (used > rowWidths[r] && r + 1 < rowWidths.size()) {
            ++r;
            used = width;
        }
        rows.push_back(r);
    }
    return rows;
}

}  // namespace game::planning
