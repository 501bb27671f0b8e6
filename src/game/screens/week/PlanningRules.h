#pragma once
// The rules of the weekly planning that need no screen: the date range in its title, the chips'
// colours and their rows.
#include "engine/platform/Random.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::planning {

// "(8/15-8/21)": the first and last day of story week `week`, without leading zeros.
std::string DateRangeText(std::int32_t week);

// One colour index (0, 1 or 2) per chip. The pool starts as {0, 1, 2}; each chip draws a place in
// the pool at random and the two indexes other than the one drawn join the pool, so a colour just
// used is less likely next time but may come again.
std::vector<int> ChipColourIndexes(std::size_t chips, engine::Random& random);

// The row of each chip, greedily from the first row: a chip joins the current row unless the
// widths placed in it would then exceed the row's width, in which case it opens the next row
// (the gaps between chips are not counted). A chip beyond the last row stays in the last one.
std::vector<std::size_t> ChipRows(const std::vector<float>& chipWidths, const std::vector<float>& rowWidths);

}  // namespace game::planning
