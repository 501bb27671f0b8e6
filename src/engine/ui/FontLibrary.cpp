/*
 * Builds an ordered list of font faces and answers which face draws a code point, with what opened
 * font, and how large its text comes out. The constructor fills the list from shipped files and
 * then fontconfig, and FaceFor appends further faces when a character is found in none of them. A
 * face is known by its index in that list, which stays valid because faces are appended and not
 * removed. The caches of opened fonts, code points and measured text are keyed by that index or
 * hold it. Opened fonts read from the file mappings, so those must outlive them.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include "engine/log/Log.h"
#include "engine/resources/MediaHeader.h"
#include "engine/resources/Resources.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdio>

namespace engine::ui {

namespace {

// Owns patterns that the caller must destroy, such as those from FcNameParse, FcPatternCreate and
// FcFontMatch, so early returns do not leak them.
struct FcPatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using FcPatternPtr = std::unique_ptr<FcPattern, FcPatternDeleter>;

// Initialisation runs once and its result is remembered, so a failed start is not retried. The
// current configuration belongs to fontconfig and is not destroyed here.
FcConfig* Fontconfig() {
    static bool started = FcInit();
    return started ? FcConfigGetCurrent() : nullptr;
}

// The file and face index of a matched pattern.
bool MatchedFile(FcPattern* match, std::string& file, int& index, std::string& family) {
    // The strings fontconfig returns point into the pattern, so they are copied out before the
    // caller lets the match go. A match without a file is useless and fails; one without an index
    // keeps 0, and one without a family name uses the file path instead.
    FcChar8* f = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &f) != FcResultMatch) return false;
    file = reinterpret_cast<const char*>(f);
    index = 0;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    FcChar8* fam = nullptr;
    family = FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch ? reinterpret_cast<const char*>(fam) : file;
    return true;
}

}  // namespace

// The order in which faces are added here is the order FaceFor tries them, and the first one added
// also sets the line metrics. When the renderer does not start, the list stays empty and ok() is
// false.
FontLibrary::FontLibrary(const Resources& resources, std::int32_t language) {
    // Each library starts the font renderer for itself (the starts are counted): it stays up
    // until the last library that uses it has closed its fonts.
    if (TTF_Init() != 0) {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    std::vector<std::string> shipped;
    for (const auto& path : resources.List("Fonts")) {
        const std::string key = Resources::Key(path);
        if (key.ends_with(".ttf") || key.ends_with(".otf") || key.ends_with(".ttc")) shipped.push_back(path);
    }
    // by name, regular weights first; a bold file whose regular sibling is shipped is that face's
    // bold (see ResolveBold), not a face of its own
    auto isBold = [](const std::string& p) { return Resources::Key(p).find("bold") != std::string::npos; };
    // A file sorts first when the other one is bold and it is not: "B-Regular.ttf" comes before
    // "A-Bold.ttf", and files of equal boldness go by path.
    std::sort(shipped.begin(), shipped.end(), [&](const std::string& a, const std::string& b) {
        return isBold(a) != isBold(b) ? isBold(b) : a < b;
    });
    for (const auto& path : shipped) {
        if (isBold(path)) {
            // For "X-Bold.ttf" the sibling looked for is "X-Regular.ttf". A bold file without such
            // a sibling is kept as a face in its own right.
            const auto at = path.find("Bold");
            std::string regular = path;
            if (at != std::string::npos) regular.replace(at, 4, "Regular");
            if (at != std::string::npos && std::find(shipped.begin(), shipped.end(), regular) != shipped.end()) continue;
        }
        // The family is left empty, which is how ResolveBold recognises a shipped font and
        // searches by file name.
        AddFace((resources.Root() / path).string(), 0, path);
    }
    const bool traditional = language == 41 || language == 6;
    // The text face goes in before the emoji face, so a character that both have is drawn as text
    // unless the caller prefers colour.
    AddFromFontconfig(traditional ? "Noto Sans CJK TC:lang=zh-tw" : "Noto Sans CJK TC:lang=en");
    AddFromFontconfig("Noto Color Emoji");
    if (faces_.empty()) Log::Error("No font found: neither resources/Fonts nor fontconfig offers one");
}

// Fonts must be closed before TTF_Quit, and the mappings they read from are members, destroyed
// after this body has run. Null entries are failed opens that Font remembered.
FontLibrary::~FontLibrary() {
    for (auto& [_, f] : open_) {
        if (f) TTF_CloseFont(f);
    }
    if (ttfStarted_) TTF_Quit();
}

void FontLibrary::AddFace(const std::string& file, long index, const std::string& name, const std::string& family) {
    // Different patterns can match the same font, so a file and index already listed are not added
    // twice.
    for (const auto& f : faces_) {
        if (f.file == file && f.index == index) return;
    }
    // The table directory is checked before the font renderer opens the file.
    std::uintmax_t size = 0;
    const std::optional<std::string> head = media::ReadHead(file, media::kFontHeadBytes, size);
    const std::string refused = head ? media::CheckFont(*head, size) : "it cannot be read";
    if (!refused.empty()) {
        Log::Warning("The font " + name + " (" + file + ") is refused: " + refused);
        return;
    }
    FontFace face;
    face.file = file;
    face.index = index;
    face.name = name;
    face.family = family;
    // Opened once: the face is asked for two sizes to tell a single bitmap strike (its height
    // stays) from a scalable outline, then kept open at the size it is probed with for glyphs.
    TTF_Font* font = OpenFont(file, kProbeSize, index);
    if (!font) {
        Log::Warning("Cannot open the font " + name + " (" + file + "): " + TTF_GetError());
        return;
    }
    const int probeHeight = TTF_FontHeight(font);
    if (TTF_SetFontSize(font, kSmallProbeSize) != 0) {
        Log::Warning("Cannot size the font " + name + " (" + file + "): " + TTF_GetError());
        TTF_CloseFont(font);
        return;
    }
    // For example, a scalable face might be 56 pixels high at size 48 and 14 at size 12, while a
    // bitmap strike reports 128 both times.
    if (TTF_FontHeight(font) == probeHeight) {
        face.bitmap = true;
        face.bitmapHeight = probeHeight;
    }
    // The comparison left the font at the small size, so it must be set back to the size it is
    // stored under.
    if (TTF_SetFontSize(font, face.bitmap ? kBitmapStrikeSize : kProbeSize) != 0) {
        Log::Warning("Cannot size the font " + name + " (" + file + "): " + TTF_GetError());
        TTF_CloseFont(font);
        return;
    }
    // The key uses faces_.size() before the push_back, which is the index the face is about to
    // receive. Storing the font after the push would file it under the wrong face.
    open_[std::make_tuple(static_cast<int>(faces_.size()), face.bitmap ? kBitmapStrikeSize : kProbeSize, false)] = font;
    faces_.push_back(std::move(face));
    // A new face can change earlier answers, including the 0 stored for characters no face had.
    // Measured text stays valid, since existing indices keep their meaning.
    byCodePoint_[0].clear();
    byCodePoint_[1].clear();
}

// True means fontconfig matched a file; AddFace may still find it listed already or refuse it.
bool FontLibrary::AddFromFontconfig(const std::string& pattern) {
    FcConfig* config = Fontconfig();
    if (!config) return false;
    FcPatternPtr pat(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
    if (!pat) return false;
    // FcFontMatch expects both substitutions to have been applied first: the configuration's
    // rules, then the defaults for whatever is still unset.
    FcConfigSubstitute(config, pat.get(), FcMatchPattern);
    FcDefaultSubstitute(pat.get());
    FcResult result;
    FcPatternPtr match(FcFontMatch(config, pat.get(), &result));
    if (!match) return false;
    std::string file, family;
    int index = 0;
    if (!MatchedFile(match.get(), file, index, family)) return false;
    // fontconfig offers the nearest font it has: say so when that is another family
    const std::string wanted = pattern.substr(0, pattern.find(':'));
    bool same = false;
    FcChar8* name = nullptr;
    // A font can carry several family names, for instance in different languages, so they are
    // compared in turn until one fits or the list ends.
    for (int n = 0; !same && FcPatternGetString(match.get(), FC_FAMILY, n, &name) == FcResultMatch; ++n)
        same = FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(wanted.c_str())) == 0;
    if (!same) Log::Warning("The font \"" + wanted + "\" is not installed: \"" + family + "\" (" + file + ") draws in its place");
    AddFace(file, index, family, family);
    return true;
}

int FontLibrary::AddFallbackFor(char32_t cp) {
    FcConfig* config = Fontconfig();
    if (!config) return -1;
    FcPatternPtr pat(FcPatternCreate());
    FcCharSet* set = FcCharSetCreate();
    FcCharSetAddChar(set, cp);
    FcPatternAddCharSet(pat.get(), FC_CHARSET, set);
    // The pattern keeps its own reference to the set, so this one is released at once.
    FcCharSetDestroy(set);
    FcConfigSubstitute(config, pat.get(), FcMatchPattern);
    FcDefaultSubstitute(pat.get());
    FcResult result;
    FcPatternPtr match(FcFontMatch(config, pat.get(), &result));
    if (!match) return -1;
    FcCharSet* has = nullptr;
    // The match is the nearest font and may still lack the character, so its own character set is
    // checked before it is added.
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, cp)) return -1;
    std::string file, family;
    int index = 0;
    if (!MatchedFile(match.get(), file, index, family)) return -1;
    const std::size_t before = faces_.size();
    AddFace(file, index, family, family);
    // AddFace returns nothing, so growth of the list tells success; a face refused or already
    // listed gives -1.
    return faces_.size() > before ? static_cast<int>(faces_.size() - 1) : -1;
}

void FontLibrary::ResolveBold(FontFace& f) {
    // Set before the search, so a face without a bold version is not looked up again.
    f.boldResolved = true;
    if (!f.family.empty()) {
        FcConfig* config = Fontconfig();
        if (!config) return;
        FcPatternPtr pat(FcPatternCreate());
        FcPatternAddString(pat.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(f.family.c_str()));
        FcPatternAddInteger(pat.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcConfigSubstitute(config, pat.get(), FcMatchPattern);
        FcDefaultSubstitute(pat.get());
        FcResult result;
        FcPatternPtr match(FcFontMatch(config, pat.get(), &result));
        std::string file, family;
        int index = 0, weight = 0;
        // The nearest match may belong to another family or be no heavier than the face itself.
        // Such results leave boldFile empty, and Font emboldens the regular face.
        if (!match || !MatchedFile(match.get(), file, index, family) || family != f.family) return;
        if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch || weight < FC_WEIGHT_DEMIBOLD) return;
        if (file == f.file && index == f.index) return;
        f.boldFile = file;
        f.boldIndex = index;
        return;
    }
    // a shipped font: the file of the same name with "Bold" for "Regular"
    const auto at = f.file.rfind("Regular");
    if (at == std::string::npos) return;
    std::string bold = f.file;
    bold.replace(at, 7, "Bold");
    std::error_code ec;
    if (std::filesystem::exists(bold, ec)) {
        f.boldFile = bold;
        f.boldIndex = f.index;
    }
}

TTF_Font* FontLibrary::Font(int face, int pixelSize, bool bold) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return nullptr;
    // Clamped before the key is built, so a request for 0 shares the font of size 1 and one for
    // 1000 that of 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    const FontFace& f = faces_[static_cast<std::size_t>(face)];
    if (f.bitmap) {
        pixelSize = kBitmapStrikeSize;  // every size gives the one strike
        bold = false;
    }
    auto key = std::make_tuple(face, pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    FontFace& mf = faces_[static_cast<std::size_t>(face)];
    if (bold && !mf.boldResolved) ResolveBold(mf);
    const bool boldFace = bold && !mf.boldFile.empty();
    TTF_Font* font = boldFace ? OpenFont(mf.boldFile, pixelSize, mf.boldIndex) : OpenFont(f.file, pixelSize, f.index);
    if (!font) {
        Log::Warning("Cannot open the font " + f.name + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    } else if (bold && !boldFace) {
        // The style stays on the font object, which is harmless to regular text because bold has
        // its own entry in open_.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);  // no bold face: embolden
    }
    // A null is stored too, so a font that cannot be opened is tried and reported once per key.
    open_[key] = font;
    return font;
}

TTF_Font* FontLibrary::OpenFont(const std::string& file, int pixelSize, long index) {
    auto it = mapped_.find(file);
    if (it == mapped_.end()) it = mapped_.emplace(file, MappedFile(file)).first;
    // (a file that cannot be mapped is opened by name, as the font renderer reads it)
    if (!it->second) return TTF_OpenFontIndex(file.c_str(), pixelSize, index);
    // The stream does not copy the bytes, and the renderer goes on reading glyphs from it, so the
    // mapping stays in mapped_. The 1 passed below hands the stream to the font, which closes it.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
    return rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, index) : nullptr;
}

TTF_Font* FontLibrary::ProbeFont(int face) {
    // Which glyphs a face has does not depend on the size: the size it was opened at will do.
    return Font(face, kProbeSize, false);
}

float FontLibrary::BitmapScale(int face, int pixelSize) {
    if (face < 0 || face >= static_cast<int>(faces_.size())) return 1;
    const FontFace& f = faces_[static_cast<std::size_t>(face)];
    // With a line skip of 36 and a strike 128 high the scale is 0.28125, so a glyph 136 wide is
    // drawn about 38 wide.
    if (!f.bitmap || f.bitmapHeight <= 0) return 1;
    // An emoji is as tall as the text's line box.
    return static_cast<float>(LineSkip(pixelSize)) / static_cast<float>(f.bitmapHeight);
}

int FontLibrary::FaceFor(char32_t cp, bool preferColor) {
    // The two preferences are cached apart, since the same character can resolve to different
    // faces. The reference survives AddFallbackFor, which empties the maps but does not replace
    // them.
    auto& cache = byCodePoint_[preferColor ? 1 : 0];
    if (auto it = cache.find(cp); it != cache.end()) return it->second;
    int found = -1;
    if (preferColor) {
        for (std::size_t i = 0; i < faces_.size() && found < 0; ++i) {
            if (!faces_[i].bitmap) continue;
            if (TTF_Font* f = ProbeFont(static_cast<int>(i)); f && TTF_GlyphIsProvided32(f, cp)) found = static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < faces_.size() && found < 0; ++i) {
        if (TTF_Font* f = ProbeFont(static_cast<int>(i)); f && TTF_GlyphIsProvided32(f, cp)) found = static_cast<int>(i);
    }
    // Control characters and the space do not start a system search; they fall to face 0 when no
    // face has them.
    if (found < 0 && cp > 0x20) {
        found = AddFallbackFor(cp);
        // missing_ is kept apart from the cache, which is emptied whenever a face is added, so the
        // warning is not repeated.
        if (found < 0 && std::find(missing_.begin(), missing_.end(), cp) == missing_.end()) {
            missing_.push_back(cp);
            Log::Warning("No font has the character U+" + [&] {
                char buf[16];
                std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(cp));
                return std::string(buf);
            }());
        }
    }
    if (found < 0) found = 0;
    cache[cp] = found;
    return found;
}

// The metrics come from face 0 whatever face draws the characters, so mixed text shares one line
// box. Without a font the box is pixelSize above the baseline and nothing below.
int FontLibrary::Ascent(int pixelSize) {
    TTF_Font* f = Font(0, pixelSize, false);
    return f ? TTF_FontAscent(f) : pixelSize;
}

int FontLibrary::Descent(int pixelSize) {
    TTF_Font* f = Font(0, pixelSize, false);
    return f ? TTF_FontDescent(f) : 0;
}

int FontLibrary::LineSkip(int pixelSize) {
    TTF_Font* f = Font(0, pixelSize, false);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

std::pair<int, int> FontLibrary::Measure(int face, int pixelSize, bool bold, const std::string& utf8) {
    auto key = std::make_tuple(face, pixelSize, bold, utf8);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (TTF_Font* f = Font(face, pixelSize, bold)) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0) size = {w, h};
        const float k = BitmapScale(face, pixelSize);
        if (k != 1) size = {static_cast<int>(std::lround(size.first * k)), static_cast<int>(std::lround(size.second * k))};
    }
    // The cache is emptied whole once it passes 20000 entries, which bounds memory when the text
    // keeps changing; the result is returned by value, so callers are unaffected.
    if (measured_.size() > 20000) measured_.clear();
    measured_.emplace(std::move(key), size);
    return size;
}

}  // namespace engine::ui
