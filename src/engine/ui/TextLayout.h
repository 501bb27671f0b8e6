#pragma once
// Lays rich text out in lines, in pixels of one font size. Line breaking is ours (SDL_ttf only
// measures): a line may break after spaces, and between two characters when either is CJK (or a
// sprite or an emoji), except before closing punctuation ("，", "。", "」" ...) and after opening
// punctuation ("「", "（" ...). A word wider than the line breaks between characters. Emoji
// sequences (ZWJ joins, variation selectors, skin tones, flags, keycaps) stay one character run,
// drawn in one font; other text is split into runs per font by the characters each font has.
#include "engine/ui/Geometry.h"
#include "engine/ui/RichText.h"

#include <string>
#include <vector>

namespace engine::ui {

class FontLibrary;

struct TextPiece {
    int face = 0;
    bool bold = false;
    int style = 0;        // RichText style
    int sprite = -1;      // RichText sprite, or -1 for text
    std::string utf8;     // the text (empty for a sprite)
    float x = 0;          // from the line's start, pixels
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;      // without trailing spaces
    float offsetX = 0;    // from the alignment
    float top = 0;        // from the text's top, pixels
    int firstCharacterIndex = 0;
    int characterCount = 0;
};

struct TextLayoutParams {
    int pixelSize = 24;
    float maxWidth = 0;   // pixels; <= 0: no limit
    bool wrap = true;
    float lineSpacing = 1;  // multiple of the font's line height
    bool bold = false;      // every character bold
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;        // widest line
    float height = 0;
    float lineHeight = 0;
    float ascent = 0;
    float spriteSize = 0;
    int pixelSize = 0;
    bool overflowX = false;  // a single character was wider than the line
};

TextLayoutResult LayoutText(FontLibrary& fonts, const RichText& text, const TextLayoutParams& params);

// Character classes of the line breaker.
bool IsCjkBreakable(char32_t cp);   // ideographs, kana, hangul, full-width forms, emoji
bool IsClosingPunctuation(char32_t cp);
bool IsOpeningPunctuation(char32_t cp);

}  // namespace engine::ui
