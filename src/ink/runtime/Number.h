#pragma once
// Number formatting and parsing shared by the story text, the JSON writer and casts.
#include <string>
#include <string_view>

namespace ink::detail {

// The story-text form of a 32-bit float: the shortest text that reads back as the same
// float ("2.3333333", "0.6666667", "1", "1E+07", "1E-05"), as the reference runtime prints it.
std::string floatToText(float value);
// The JSON form of a float: always with a fraction or an exponent so it reads back as a
// float ("2.0", "0.5"); infinities are written as the largest finite floats.
std::string floatToJson(float value);
bool parseDouble(std::string_view text, double& out);
// Whole text must be a decimal integer (optional sign) that fits 32 bits.
bool parseInt32(std::string_view text, int& out);
bool parseFloat32(std::string_view text, float& out);

} // namespace ink::detail
