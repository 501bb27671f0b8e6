#pragma once
// The rich-text label: UTF-8 text with the markup of RichText.h, drawn in the fonts of the font
// library, wrapped to the rectangle's width, aligned, optionally sized automatically between a
// minimum and a maximum font size so that it fits the rectangle.
//
// The layout is immediate: ForceMeshUpdate() lays the text out for the current rectangle, and
// the line count, the first character of each line, the preferred size and the link under a
// point are there at once. The laid-out text and its rendered texture are cached and made again
// only when the text, the size, the font settings or the canvas scale change.
//
// Font sizes and positions are canvas units; the text is laid out and drawn at the pixel size
// the canvas scale gives, so it stays crisp.
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include "engine/ui/SdlTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ui {

class FontLibrary;

// A reader's choice of text size for the labels below an object: every label under it lays out
// at its font sizes (and auto-size range) times `factor`. The nearest one above a label counts.
class TextScale : public Component {
public:
    float factor = 1;
};

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

class Label : public Graphic {
public:
    Label() { raycastTarget = false; }
    ~Label() override;

    // --- settings (changing them through the setters lays the text out again when needed)
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize = 36;
    bool enableAutoSizing = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    bool enableWordWrapping = true;
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    std::string spriteSet = "Sprites";  // resource folder of <sprite name=X> pictures

    // --- immediate layout
    // Lays the text out now for the current rectangle.
    void ForceMeshUpdate();
    // The size the text wants: its unwrapped width, and its height at the current width.
    float preferredWidth();
    float preferredHeight();
    Vec2 GetPreferredValues() { return {preferredWidth(), preferredHeight()}; }
    // The font size used after auto-sizing (fontSize without it).
    float fontSizeUsed();
    // The factor of the nearest TextScale above (1 without one).
    float SizeFactor() const;
    int lineCount();
    int characterCount();
    // The index (into the visible characters; a sprite counts as one) of each line's first character.
    int LineFirstCharacterIndex(int line);
    // The size of the laid-out text, canvas units.
    Vec2 textBounds();
    // Links: the ids in order, and the index of the link under a canvas point (-1 for none).
    const std::vector<std::string>& linkIds() const { return rich_.links; }
    int FindLinkAt(Vec2 canvasPoint);
    const RichText& parsed() const { return rich_; }
    const TextLayoutResult* layout();

    void Draw(DrawContext& ctx, const RectInfo& rect) override;

private:
    struct Key {
        int pixelSize = 0;
        float maxWidth = 0;
        bool wrap = true;
        float lineSpacing = 1;
        bool bold = false;
        friend bool operator==(const Key&, const Key&) = default;
    };
    FontLibrary* Fonts() const;
    float Scale() const;
    const TextLayoutResult& LayoutFor(const Key& key, std::optional<TextLayoutResult>& slot, Key& slotKey);
    bool Fits(float size, float scale, Vec2 rectSize);
    float ChooseSize(float scale, Vec2 rectSize);
    void Update(float scale, Vec2 rectSize);
    void ReleaseTexture();
    void Render(DrawContext& ctx);
    Vec2 BlockOffset(Vec2 rectSizePx) const;

    std::string text_;
    RichText rich_;
    long version_ = 0;  // grows with every text change
    // the layout for the rectangle, and the unwrapped one for the preferred width
    std::optional<TextLayoutResult> main_, free_, probe_;
    Key mainKey_, freeKey_, probeKey_;
    long mainVersion_ = -1, freeVersion_ = -1, probeVersion_ = -1;
    float usedSize_ = 0;
    Vec2 rectSizePx_;
    // the rendered texture and what it was made from
    SDL_Texture* texture_ = nullptr;
    long textureVersion_ = -1;
    Key textureKey_;
    Color textureColor_;
};

}  // namespace engine::ui
