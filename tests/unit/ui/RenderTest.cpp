#include "UiTestUtil.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace engine::ui;

std::uint8_t R(std::uint32_t p) { return (p >> 16) & 0xFF; }
std::uint8_t G(std::uint32_t p) { return (p >> 8) & 0xFF; }
std::uint8_t B(std::uint32_t p) { return p & 0xFF; }

// Drawn at 540 x 960: half a canvas unit per pixel.
class RenderTest : public ::testing::Test {
protected:
    ui_test::Ui ui{540, 960, true};
    int PixelY(float canvasY) const { return static_cast<int>(960 - canvasY * 0.5f); }
};

TEST_F(RenderTest, TintedSlicedSpriteKeepsItsCorners) {
    auto& o = ui.Box("Bubble", 100, 100, 800, 200);
    auto& im = o.AddComponent<Image>();
    im.sprite = {"UI/Gallery/Bubble", {40, 40, 40, 40}, 1};
    im.type = Image::Type::Sliced;
    im.color = *Color::FromHex("#3b82f6");
    ui.Render();
    auto* s = ui.surface();
    // the middle is the tint; the very corner of the rounded bubble stays background
    const std::uint32_t mid = s->Pixel(250, PixelY(200));
    EXPECT_NEAR(R(mid), 0x3b, 2);
    EXPECT_NEAR(G(mid), 0x82, 2);
    EXPECT_NEAR(B(mid), 0xf6, 2);
    EXPECT_EQ(s->Pixel(51, PixelY(299)) & 0xFFFFFF, 0u);
    // the corners are 40 units (20 pixels) whatever the width: 10 px in from the left edge at
    // mid-height is inside the bubble
    EXPECT_NEAR(B(s->Pixel(55, PixelY(200))), 0xf6, 2);
}

TEST_F(RenderTest, GroupsFadeAndMasksClip) {
    auto& view = ui.Box("View", 0, 0, 400, 400);
    view.AddComponent<RectMask>();
    auto& wide = ui.Box(view, "Wide", 0, 0, 1000, 400);
    wide.AddComponent<Image>().color = {1, 0, 0, 1};
    auto& faded = ui.Box("Faded", 600, 600, 200, 200);
    faded.AddComponent<Image>().color = {0, 1, 0, 1};
    faded.AddComponent<CanvasGroup>().alpha = 0.5f;
    ui.Render();
    auto* s = ui.surface();
    EXPECT_EQ(R(s->Pixel(100, PixelY(100))), 255);
    EXPECT_EQ(R(s->Pixel(300, PixelY(100))), 0) << "clipped at the mask's right edge (200 px)";
    EXPECT_NEAR(G(s->Pixel(350, PixelY(700))), 128, 2);
}

// A graphic that counts the times it is asked to draw.
class Counted : public Graphic {
public:
    int draws = 0;
    void Draw(DrawContext&, const RectInfo&) override { ++draws; }
};

TEST_F(RenderTest, BelowAMaskWhatLiesOutsideTheClipIsPassedOverWithItsSubtree) {
    auto& view = ui.Box("View", 0, 400, 1080, 400);
    view.AddComponent<RectMask>();
    auto& shown = ui.Box(view, "Shown", 0, 100, 1080, 200);
    auto& above = ui.Box(view, "Above", 0, 500, 1080, 200);  // in the margin above the view
    auto& pivot = ui.Box(view, "Pivot", 0, 900, 0, 0);      // empty, with a child placed into the view
    auto& placed = ui.Box(pivot, "Placed", 0, -800, 100, 100);
    auto& a = shown.AddComponent<Counted>();
    auto& b = ui.Box(above, "Text", 0, 0, 500, 100).AddComponent<Counted>();
    auto& c = placed.AddComponent<Counted>();
    auto& outside = ui.Box("Unmasked", 0, 2500, 100, 100);  // off the canvas, no mask above: its child is drawn
    auto& d = ui.Box(outside, "Child", 0, -2400, 100, 100).AddComponent<Counted>();
    ui.Render();
    EXPECT_EQ(a.draws, 1);
    EXPECT_EQ(b.draws, 0) << "the row above the view and its text are not visited";
    EXPECT_EQ(c.draws, 1) << "an empty rectangle is no bound for its children";
    EXPECT_EQ(d.draws, 1);
}

TEST_F(RenderTest, LabelsDrawTextAndColourEmoji) {
    auto& o = ui.Box("Label", 0, 1000, 1080, 200);
    auto& label = o.AddComponent<Label>();
    label.fontSize = 80;
    label.color = {1, 1, 1, 1};
    label.SetText("WWWW 😀");
    ui.Render();
    auto* s = ui.surface();
    int white = 0, yellow = 0;
    for (int y = PixelY(1200); y < PixelY(1000); ++y) {
        for (int x = 0; x < 540; ++x) {
            const auto p = s->Pixel(x, y);
            if (R(p) > 200 && G(p) > 200 && B(p) > 200) ++white;
            if (R(p) > 200 && G(p) > 150 && B(p) < 90) ++yellow;
        }
    }
    EXPECT_GT(white, 200) << "the letters";
    EXPECT_GT(yellow, 100) << "the emoji keeps its own colours";
}

}  // namespace

namespace {

TEST(Pictures, MissingAndUnsupportedPicturesAreReportedOnce) {
    const auto root = ui_test::TempDir("pictures");
    std::filesystem::create_directories(root / "UI");
    std::ofstream(root / "UI" / "Label.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><text x="0" y="9">A</text></svg>)";
    std::ofstream(root / "UI" / "Broken.png") << "not a png";
    engine::LogCapture log;
    ui_test::Ui ui(540, 960, true, 10, root);
    auto& o = ui.Box("Pictures", 0, 0, 100, 100);
    for (const char* path : {"UI/Missing", "UI/Label", "UI/Broken", "UI/Missing"}) {
        auto& im = ui.Box(o, path, 0, 0, 50, 50).AddComponent<engine::ui::Image>();
        im.SetSprite(path);
    }
    ui.Render();
    ui.Render();
    EXPECT_EQ(log.Count("No such picture: UI/Missing"), 1u);
    EXPECT_EQ(log.Count("UI/Label"), 1u);
    EXPECT_TRUE(log.Contains("has <text> or <use>"));
    EXPECT_EQ(log.Count("Cannot read the picture UI/Broken"), 1u);
}

TEST(Pictures, PicturesTooLargeOnASideAreRefusedByNameBeforeDecoding) {
    const auto root = ui_test::TempDir("pictures-large");
    std::filesystem::create_directories(root / "UI");
    // a PNG header of 60000 x 60000 and nothing after it; an SVG of 200000 x 200000
    std::ofstream(root / "UI" / "Huge.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\xea\x60\0\0\xea\x60\x08\x06\0\0\0", 29);
    std::ofstream(root / "UI" / "Wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200000" height="200000"><rect width="9" height="9"/></svg>)";
    engine::LogCapture log;
    ui_test::Ui ui(540, 960, true, 10, root);
    auto& o = ui.Box("Pictures", 0, 0, 100, 100);
    for (const char* path : {"UI/Huge", "UI/Wide"}) ui.Box(o, path, 0, 0, 50, 50).AddComponent<engine::ui::Image>().SetSprite(path);
    ui.Render();
    EXPECT_TRUE(log.Contains("The picture UI/Huge (")) << "named";
    EXPECT_TRUE(log.Contains("is refused: a PNG of 60000 x 60000 pixels is larger than 8192 on a side"));
    EXPECT_TRUE(log.Contains("is refused: an SVG of 200000 x 200000 pixels"));
}

}  // namespace

namespace {

// A 9:16 picture (the title's night sky, dark at the top, lighter towards the middle) in a 2:1 box:
// stretched, the box's top row shows the picture's top; covering it, the picture keeps its aspect
// and the box shows the middle band (the top and bottom cut off evenly), or, aligned to the top,
// the top band.
TEST(CoverTest, ACoveringPictureKeepsItsAspectAndCutsTheOverflow) {
    struct Drawn {
        std::uint32_t top, centre;
    };
    auto draw = [](bool cover, engine::Vec2 align) {
        ui_test::Ui ui{540, 960, true};
        auto& o = ui.Box("Sky", 100, 100, 400, 200);  // 200 x 100 pixels
        auto& im = o.AddComponent<Image>();
        im.SetSprite("UI/Loading/Background");
        im.cover = cover;
        im.coverAlign = align;
        ui.Render();
        auto* s = ui.surface();
        return Drawn{s->Pixel(100, 960 - 149), s->Pixel(100, 960 - 100)};
    };
    const Drawn stretched = draw(false, {0.5f, 0.5f});
    const Drawn covered = draw(true, {0.5f, 0.5f});
    const Drawn fromTop = draw(true, {0.5f, 0.0f});
    EXPECT_GT(int(B(covered.top)), int(B(stretched.top)) + 8) << "the middle band, lighter than the picture's top";
    EXPECT_NEAR(B(covered.centre), B(stretched.centre), 3) << "the picture's middle stays in the box's middle";
    EXPECT_NEAR(B(fromTop.top), B(stretched.top), 3) << "aligned to the top, nothing is cut there";
}

}  // namespace
