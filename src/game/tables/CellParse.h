#pragma once
// The text forms a table cell may take. Every form allows spaces or tabs around it.
//   integer:     an optional sign and decimal digits, within 32 bits ("12", "-3", "+7")
//   real:        an optional sign, digits with an optional decimal point (a point, never a comma)
//                and an optional exponent ("0.25", "-1.5", "3", ".5", "2.", "1e-3"); no "nan"/"inf"
//   truth value: "True" or "False", letter case not significant
//   enumeration: a member's name exactly as declared, or the number of a declared member
//   date-time:   the forms of DateTime::Parse ("2021-08-08 10:30", "2021/8/8 10:30", "2021-08-08")
// The empty text is none of them.
#include "base/Trim.h"
#include "game/base/Enums.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<float> ParseReal(std::string_view text);
std::optional<bool> ParseTruth(std::string_view text);

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
    std::string_view t = base::Trim(text, base::kBlanks);
    if (auto byName = EnumFromName<E>(t)) return byName;
    if (auto number = ParseInt32(t)) return EnumFromValue<E>(*number);
    return std::nullopt;
}

}  // namespace game
