#pragma once
// The label markup, parsed into visible characters with their style:
//   <color=#rrggbb> ... </color>   (also #rrggbbaa, and the value in quotes)
//   <b> ... </b>
//   <sprite name=X>                 one picture X of the label's sprite set, as one character
//   <link="id"> ... </link>         the characters between belong to link "id"
// A tag that is not one of these stays as text. "\n" breaks the line.
#include "engine/ui/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct RichStyle {
    bool hasColor = false;
    Color color;
    bool bold = false;
    int link = -1;  // index into RichText::links
    friend bool operator==(const RichStyle&, const RichStyle&) = default;
};

struct RichChar {
    char32_t cp = 0;     // 0 for a sprite
    int style = 0;       // index into RichText::styles
    int sprite = -1;     // index into RichText::sprites
};

struct RichText {
    std::vector<RichChar> chars;
    std::vector<RichStyle> styles;
    std::vector<std::string> links;    // link ids in order of appearance
    std::vector<std::string> sprites;  // sprite names in order of appearance
    // The visible text (sprites left out), UTF-8.
    std::string PlainText() const;
};

RichText ParseRichText(std::string_view markup, bool richText = true);
// The text with the markup tags removed (sprites left out).
std::string StripMarkup(std::string_view markup);

// UTF-8 helpers.
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine::ui
