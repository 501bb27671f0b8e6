#pragma once
// Language codes in the platform's system-language numbering. The game stores and compares only
// English and Traditional Chinese; Chinese and Simplified Chinese are read from the device when a
// new game picks its language.
#include <cstdint>

namespace game::LanguageCode {

constexpr std::int32_t Chinese = 6;
constexpr std::int32_t English = 10;
constexpr std::int32_t ChineseSimplified = 40;
constexpr std::int32_t ChineseTraditional = 41;

}  // namespace game::LanguageCode
