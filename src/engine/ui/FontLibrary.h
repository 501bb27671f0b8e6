#pragma once
// The fonts text is drawn with, and the choice of font per code point. Faces are tried in order:
// the fonts shipped under resources/Fonts (by file name), then the system's Noto Sans CJK in the
// face of the language (Traditional Chinese for language 41) and Noto Color Emoji found through
// fontconfig, then whatever font fontconfig offers for a code point none of them has. Colour
// emoji faces have a single bitmap strike whatever size is asked; their glyphs are measured and
// drawn scaled (bitmapScale). Each face is opened once per pixel size and weight for the whole
// run: probing it for its kind and its glyphs reuses the size it was first opened at.
#include "engine/resources/MappedFile.h"
#include "engine/ui/SdlTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace engine {
class Resources;
}

namespace engine::ui {

struct FontFace {
    std::string file;
    long index = 0;        // face index inside a collection (.ttc)
    std::string name;      // for messages
    bool bitmap = false;   // a fixed-size bitmap font (colour emoji)
    int bitmapHeight = 0;  // its line height in pixels at its one strike
    std::string family;    // as fontconfig names it (empty for shipped fonts)
    // The bold face of the same family, when there is one (else bold is drawn by emboldening).
    std::string boldFile;
    long boldIndex = 0;
    bool boldResolved = false;
};

class FontLibrary {
public:
    FontLibrary(const Resources& resources, std::int32_t language);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool ok() const { return !faces_.empty(); }
    std::size_t faceCount() const { return faces_.size(); }
    const FontFace& face(int index) const { return faces_[static_cast<std::size_t>(index)]; }

    // The face that draws `cp` (0, the first face, when none has it). `preferColor` picks a colour
    // emoji face first when one has the code point.
    int FaceFor(char32_t cp, bool preferColor = false);
    // The face opened at a pixel size, bold or not; null when it cannot be opened.
    TTF_Font* Font(int face, int pixelSize, bool bold);
    // Scale from a face's drawn pixels to the wanted pixel size (1 for scalable faces).
    float BitmapScale(int face, int pixelSize);

    // Adds the system font fontconfig matches for a pattern ("Family:lang=xx"), with a warning
    // naming the family when it is not installed and another stands in. False when none matches.
    bool AddFromFontconfig(const std::string& pattern);

    // Vertical metrics of the first face (the text's line box).
    int Ascent(int pixelSize);
    int Descent(int pixelSize);  // negative, below the baseline
    int LineSkip(int pixelSize);

    // Width and height in pixels of UTF-8 text in one face, scaled for bitmap faces. Cached.
    std::pair<int, int> Measure(int face, int pixelSize, bool bold, const std::string& utf8);

private:
    // Faces are opened at kProbeSize when added (a bitmap face at kBitmapStrikeSize, its one
    // strike) and kept open; kSmallProbeSize tells the two kinds apart.
    static constexpr int kProbeSize = 48, kSmallProbeSize = 12, kBitmapStrikeSize = 109;
    TTF_Font* ProbeFont(int face);
    void AddFace(const std::string& file, long index, const std::string& name, const std::string& family = {});
    void ResolveBold(FontFace& face);
    int AddFallbackFor(char32_t cp);

    std::vector<FontFace> faces_;
    // Opens `file`'s face `index` at `pixelSize` from its mapping (made at the first open).
    TTF_Font* OpenFont(const std::string& file, int pixelSize, long index);
    std::map<std::string, MappedFile> mapped_;  // outlives the fonts opened from it
    std::map<std::tuple<int, int, bool>, TTF_Font*> open_;
    std::unordered_map<char32_t, int> byCodePoint_[2];
    std::map<std::tuple<int, int, bool, std::string>, std::pair<int, int>> measured_;
    std::vector<char32_t> missing_;  // code points no font has (reported once)
    bool ttfStarted_ = false;
};

}  // namespace engine::ui
