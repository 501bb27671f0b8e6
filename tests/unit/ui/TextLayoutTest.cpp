/*
 * Checks how label text is parsed, broken into lines, sized and searched for links, using the
 * machine's real fonts. The fixture's tests make labels and read the results straight from them;
 * no frame is run, because a label lays itself out when it is asked. Line starts are indexes into
 * the visible characters left after the markup is parsed, so a test can look at the characters on
 * both sides of a break. The last tests do without labels: they call the markup parser directly
 * and build font libraries over temporary resource folders.
 */
#include "UiTestUtil.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::ui::DecodeUtf8;
using engine::ui::Label;

class TextLayoutTest : public ::testing::Test {
protected:
    // A label at (100, 100) of the given size on a canvas where a unit is a pixel.
    Label& MakeLabel(const std::string& text, float width, float height = 1000, float size = 40) {
        // The running count keeps the names distinct when one test makes several labels. With y
        // pointing up, a box 100 high has its top edge at 200.
        engine::Object& o = ui.Box("Label" + std::to_string(count++), 100, 100, width, height);
        Label& l = o.AddComponent<Label>();
        l.fontSize = size;
        l.SetText(text);
        return l;
    }
    // The visible characters of a label, one per index.
    static std::u32string Chars(const Label& l) {
        // A sprite has no character of its own to compare, so U+FFFC stands in for it. That keeps
        // one entry per parsed character, and the indexes from LineFirstCharacterIndex can be used
        // on the result directly.
        std::u32string out;
        for (const auto& c : l.parsed().chars) out.push_back(c.sprite >= 0 ? U'\uFFFC' : c.cp);
        return out;
    }
    ui_test::Ui ui;
    int count = 0;
};

TEST_F(TextLayoutTest, FontsComeFromFontconfigWithColourEmoji) {
    auto& fonts = ui.system().fonts();
    ASSERT_TRUE(fonts.ok());
    const int latin = fonts.FaceFor(U'A');
    const int han = fonts.FaceFor(U'語');
    const int emoji = fonts.FaceFor(U'\U0001F600', true);
    EXPECT_EQ(latin, han) << "the CJK face also draws Latin";
    // bold text uses the family's bold face, not an emboldened regular one
    TTF_Font* bold = fonts.Font(latin, 40, true);
    ASSERT_NE(bold, nullptr);
    // The style name is read from the font file, so a regular face thickened by the library would
    // still not report "Bold".
    EXPECT_STREQ(TTF_FontFaceStyleName(bold), "Bold");
    EXPECT_TRUE(fonts.face(emoji).bitmap) << fonts.face(emoji).name;
    // the one emoji strike is scaled to the text's line height
    EXPECT_NEAR(fonts.BitmapScale(emoji, 40) * fonts.face(emoji).bitmapHeight, fonts.LineSkip(40), 1.0);
}

TEST_F(TextLayoutTest, LatinWrapsAtSpacesOnly) {
    const std::string text = "The quick brown fox jumps over the lazy dog while seven wizards quietly juggle";
    // The widths move the breaks to different places in the sentence. Each label is destroyed at
    // the end of its round so that they do not pile up under the root.
    for (float width = 240; width <= 900; width += 37) {
        SCOPED_TRACE(width);
        Label& l = MakeLabel(text, width);
        const auto chars = Chars(l);
        ASSERT_GT(l.lineCount(), 0);
        EXPECT_EQ(l.LineFirstCharacterIndex(0), 0);
        for (int i = 1; i < l.lineCount(); ++i) {
            // The space at a break belongs to the line before it. If the second line starts with
            // "quick", `at` is 4, character 3 is the space and character 4 is the q.
            const int at = l.LineFirstCharacterIndex(i);
            ASSERT_GT(at, 0);
            EXPECT_EQ(chars[static_cast<std::size_t>(at - 1)], U' ') << "line " << i << " starts inside a word";
            EXPECT_NE(chars[static_cast<std::size_t>(at)], U' ');
        }
        // Half a unit of tolerance allows for rounding in the measured widths.
        for (const auto& line : l.layout()->lines) EXPECT_LE(line.width, width + 0.5f);
        EXPECT_LE(l.preferredHeight(), 1000);
        l.gameObject().Destroy();
    }
}

TEST_F(TextLayoutTest, ChineseBreaksAnywhereButNeverBeforeClosingPunctuation) {
    const std::string text = "今天天氣很好，我們去公園散步吧！你覺得呢？好啊，「走吧」。我們在河邊看到很多人，大家都很開心、很放鬆。";
    // Counts the lines that end with a closing mark. Without it the checks in the loop could pass
    // although no width ever brought a mark to the edge of a line.
    int sawBreakBeforeComma = 0;
    for (float width = 200; width <= 700; width += 13) {
        SCOPED_TRACE(width);
        Label& l = MakeLabel(text, width);
        const auto chars = Chars(l);
        for (int i = 1; i < l.lineCount(); ++i) {
            // Both sides of each break are checked: the first character of the new line must not
            // be a closing mark, and the one just before it, the last of the previous line, must
            // not be an opening one.
            const char32_t first = chars[static_cast<std::size_t>(l.LineFirstCharacterIndex(i))];
            EXPECT_FALSE(engine::ui::IsClosingPunctuation(first)) << "line " << i << " starts with a closing mark";
            const char32_t last = chars[static_cast<std::size_t>(l.LineFirstCharacterIndex(i) - 1)];
            EXPECT_FALSE(engine::ui::IsOpeningPunctuation(last)) << "line " << i - 1 << " ends with an opening mark";
            if (engine::ui::IsClosingPunctuation(chars[static_cast<std::size_t>(l.LineFirstCharacterIndex(i) - 1)])) ++sawBreakBeforeComma;
        }
        for (const auto& line : l.layout()->lines) EXPECT_LE(line.width, width + 0.5f);
        l.gameObject().Destroy();
    }
    EXPECT_GT(sawBreakBeforeComma, 0) << "some widths should have moved a mark to the end of a line";
}

TEST_F(TextLayoutTest, MixedTextKeepsLatinWordsWhole) {
    const std::string text = "Lily 在 Velmora 發了一則新貼文 Summer in Taipei，已經有 128 個讚";
    const std::u32string words[] = {U"Lily", U"Velmora", U"Summer", U"Taipei", U"128"};
    // The narrowest width has to hold the longest of the words at size 40, since a word wider than
    // its line is broken between characters.
    for (float width = 180; width <= 600; width += 11) {
        SCOPED_TRACE(width);
        Label& l = MakeLabel(text, width);
        const auto chars = Chars(l);
        for (int i = 1; i < l.lineCount(); ++i) {
            const auto at = static_cast<std::size_t>(l.LineFirstCharacterIndex(i));
            // Only a break strictly inside a word counts as a split. "Velmora" starts at 7 and has
            // 7 characters, so a line starting at 8 to 13 cuts it, while 7 (the word opens the
            // line) and 14 (the line starts just after it) are fine.
            for (const auto& w : words) {
                for (auto pos = chars.find(w); pos != std::u32string::npos; pos = chars.find(w, pos + 1)) {
                    EXPECT_FALSE(at > pos && at < pos + w.size()) << "line " << i << " splits a word";
                }
            }
        }
        l.gameObject().Destroy();
    }
}

TEST_F(TextLayoutTest, ExplicitLineBreaksAndLongWords) {
    Label& l = MakeLabel("one\ntwo", 1000);
    EXPECT_EQ(l.lineCount(), 2);
    // The line break counts as a character: "one" takes 0 to 2, the break 3, so "two" starts at 4.
    EXPECT_EQ(l.LineFirstCharacterIndex(1), 4);
    Label& longWord = MakeLabel("Supercalifragilisticexpialidocious", 150);
    EXPECT_GT(longWord.lineCount(), 1) << "a word wider than the line breaks between characters";
    for (const auto& line : longWord.layout()->lines) EXPECT_LE(line.width, 150.5f);
    // Empty text has no lines at all, not one blank line, and so takes up no height.
    Label& empty = MakeLabel("", 300);
    EXPECT_EQ(empty.lineCount(), 0);
    EXPECT_EQ(empty.preferredHeight(), 0);
}

TEST_F(TextLayoutTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    Label& one = MakeLabel("Hello there", 2000);
    Label& wrapped = MakeLabel("Hello there", 120);
    // The preferred width ignores the box: 2000 and 120 units give the same answer. The height
    // does follow the wrapping, so two lines are twice as high as one.
    EXPECT_NEAR(one.preferredWidth(), wrapped.preferredWidth(), 0.01);
    EXPECT_EQ(one.lineCount(), 1);
    EXPECT_EQ(wrapped.lineCount(), 2);
    EXPECT_NEAR(wrapped.preferredHeight(), 2 * one.preferredHeight(), 0.5);
}

TEST_F(TextLayoutTest, AutoSizeTakesTheLargestSizeThatFits) {
    const std::string text = "Auto sizing picks the biggest font that still fits the box";
    Label& l = MakeLabel(text, 500, 160);
    l.enableAutoSizing = true;
    l.fontSizeMin = 10;
    l.fontSizeMax = 80;
    // The sizing fields were set after SetText, and the size is still worked out from them when it
    // is asked for here.
    const float size = l.fontSizeUsed();
    EXPECT_GT(size, 10);
    EXPECT_LT(size, 80);
    EXPECT_LE(l.textBounds().y, 160.5f);
    // one size more does not fit
    Label& bigger = MakeLabel(text, 500, 160, size + 1);
    // Together with the check above, this pins the result down from both sides: the chosen size
    // fits into 160, and one unit more no longer does.
    EXPECT_GT(bigger.textBounds().y, 160.0f);
    // a box too small for anything takes the minimum; a large one the maximum
    Label& tiny = MakeLabel(text, 40, 10);
    tiny.enableAutoSizing = true;
    tiny.fontSizeMin = 12;
    tiny.fontSizeMax = 50;
    // The minimum is a floor: it is used even when the text still overflows the box.
    EXPECT_EQ(tiny.fontSizeUsed(), 12);
    Label& roomy = MakeLabel("Hi", 1000, 1000);
    roomy.enableAutoSizing = true;
    roomy.fontSizeMin = 12;
    roomy.fontSizeMax = 50;
    EXPECT_EQ(roomy.fontSizeUsed(), 50);
    // one line that does not wrap shrinks for its width, never for a box lower than its line
    Label& name = MakeLabel("Harbour Static", 1000, 30);
    // Without wrapping, only the width makes the text shrink. This box is 30 high, yet the text
    // keeps size 50 because 1000 units are wide enough; the same text in 150 units has to shrink.
    name.enableWordWrapping = false;
    name.enableAutoSizing = true;
    name.fontSizeMin = 12;
    name.fontSizeMax = 50;
    EXPECT_EQ(name.fontSizeUsed(), 50);
    Label& narrow = MakeLabel("Harbour Static", 150, 30);
    narrow.enableWordWrapping = false;
    narrow.enableAutoSizing = true;
    narrow.fontSizeMin = 12;
    narrow.fontSizeMax = 50;
    EXPECT_LT(narrow.fontSizeUsed(), 50);
    EXPECT_LE(narrow.textBounds().x, 150.5f);
}

TEST_F(TextLayoutTest, LinksAreFoundUnderAPoint) {
    // Wide enough to keep the text on one line, because the lookup below searches only the first
    // line.
    Label& l = MakeLabel("Read <link=\"help\">the help page</link> or <link=\"faq\">the FAQ</link> now", 2000, 100);
    ASSERT_EQ(l.linkIds(), (std::vector<std::string>{"help", "faq"}));
    const auto* layout = l.layout();
    ASSERT_EQ(layout->lines.size(), 1u);
    // Gives the middle of the first piece whose style carries the link, as an index into
    // `linkIds`. Piece positions count from the left edge of the box, hence the added 100. If no
    // piece has the link, the point returned lies outside the box, so the checks for links 0 and 1
    // would fail.
    auto centreOf = [&](int link) {
        for (const auto& p : layout->lines[0].pieces) {
            if (l.parsed().styles[static_cast<std::size_t>(p.style)].link == link)
                return engine::Vec2{100 + p.x + p.width / 2, 200 - layout->lineHeight / 2};  // top of the box is y = 200
        }
        return engine::Vec2{-1, -1};
    };
    EXPECT_EQ(l.FindLinkAt(centreOf(0)), 0);
    EXPECT_EQ(l.FindLinkAt(centreOf(1)), 1);
    EXPECT_EQ(l.FindLinkAt({102, 200 - layout->lineHeight / 2}), -1) << "\"Read\" is no link";
    // A height of 110 is still inside the box, which spans 100 to 200, but under its single line:
    // the hit test goes by the text, not by the rectangle.
    EXPECT_EQ(l.FindLinkAt({centreOf(0).x, 110}), -1) << "below the text";
}

TEST_F(TextLayoutTest, SpritesAndEmojiSequencesCountAsCharacters) {
    Label& l = MakeLabel("like <sprite name=EM22> 👨‍👩‍👧 ok", 2000, 100);
    ASSERT_EQ(l.parsed().sprites, std::vector<std::string>{"EM22"});
    // The sprite adds nothing to the plain text, so the spaces on either side of it end up next to
    // each other.
    EXPECT_EQ(l.parsed().PlainText(), "like  👨‍👩‍👧 ok");
    const auto* layout = l.layout();
    ASSERT_EQ(layout->lines.size(), 1u);
    int sprites = 0, emojiRuns = 0;
    for (const auto& p : layout->lines[0].pieces) {
        if (p.sprite >= 0) {
            ++sprites;
            EXPECT_NEAR(p.width, layout->spriteSize, 0.01);
        }
        // The family is three emoji joined by zero-width joiners. Finding them in a single piece
        // shows that the sequence was not cut up, which would draw three separate people.
        if (p.utf8 == "👨‍👩‍👧") {
            ++emojiRuns;
            EXPECT_TRUE(ui.system().fonts().face(p.face).bitmap) << "the family stays one run in the colour font";
        }
    }
    EXPECT_EQ(sprites, 1);
    EXPECT_EQ(emojiRuns, 1);
    // a line of sprites and emoji breaks between them
    Label& row = MakeLabel("😀😀😀😀😀😀😀😀<sprite name=EM22><sprite name=EM22>", 130, 1000);
    // The row contains no spaces, so the breaks can only fall between the emoji and sprites
    // themselves.
    EXPECT_GT(row.lineCount(), 2);
}

TEST_F(TextLayoutTest, LayoutIsCachedUntilTheTextOrWidthChanges) {
    Label& l = MakeLabel("cache me", 500);
    const auto* first = l.layout();
    const auto* again = l.layout();
    EXPECT_EQ(first, again);
    // Copied before the text changes, since `first` may not stay valid once the label lays itself
    // out again.
    const float w = first->width;
    l.SetText("cache me please");
    EXPECT_GT(l.layout()->width, w);
    // Only the object's rectangle changes here and the label is not told, so it has to notice the
    // new width itself when the line count is asked for.
    l.gameObject().rect().sizeDelta.x = 60;
    EXPECT_GT(l.lineCount(), 1);
}

TEST(RichText, MarkupTagsAndPlainText) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"<b>bold</b> and <color=#ff0000>red</color>", "bold and red"},
        {"<color=\"#00ff00\">quoted</color>", "quoted"},
        {"keep <unknown> tags and a < b", "keep <unknown> tags and a < b"},
        {"<color=#zz0000>bad colour</color>", "<color=#zz0000>bad colour"},
        {"a<sprite name=\"EM22\">b", "ab"},
    };
    // A tag that is not understood stays in the text as written. With the bad colour, the opening
    // tag is kept but the closing one is still removed.
    for (const auto& c : cases) EXPECT_EQ(engine::ui::StripMarkup(c.markup), c.plain) << c.markup;
    // The tags overlap instead of nesting: `</b>` closes the bold while the colour is still open.
    // Bold and colour must therefore end independently, leaving y with both and z with the colour
    // only.
    const auto r = engine::ui::ParseRichText("<b>x<color=#0c85a8>y</b>z</color>");
    ASSERT_EQ(r.chars.size(), 3u);
    const auto& y = r.styles[static_cast<std::size_t>(r.chars[1].style)];
    const auto& z = r.styles[static_cast<std::size_t>(r.chars[2].style)];
    EXPECT_TRUE(y.bold && y.hasColor);
    EXPECT_FALSE(z.bold);
    EXPECT_TRUE(z.hasColor);
    EXPECT_EQ(z.color.ToHex(), "#0c85a8");
    // With rich text off, the tags count as characters: 3 for `<b>`, 5 for the word and 4 for
    // `</b>` make 12.
    EXPECT_EQ(engine::ui::ParseRichText("<b>plain</b>", false).chars.size(), 12u) << "rich text off keeps the tags";
}

}  // namespace

namespace {

TEST(FontLibrary, ShippedFontsComeFirstWithTheirBoldSiblings) {
    const auto root = ui_test::TempDir("fonts");
    std::filesystem::create_directories(root / "Fonts");
    // the system's faces stand in for shipped ones
    for (const char* weight : {"Bold", "Regular"}) {
        const auto link = root / "Fonts" / (std::string("Sans-") + weight + ".ttc");
        // A link left by an earlier run would make both the linking and the copying below fail.
        std::filesystem::remove(link);
        const std::filesystem::path system = std::string("/usr/share/fonts/opentype/noto/NotoSansCJK-") + weight + ".ttc";
        std::error_code ec;
        std::filesystem::create_hard_link(system, link, ec);
        // A hard link cannot cross file systems, so a copy is the fallback. This call takes no
        // error code: it throws, and fails the test, if the system font is not there.
        if (ec) std::filesystem::copy_file(system, link);
    }
    engine::Resources resources(root);
    engine::ui::FontLibrary fonts(resources, 10);
    ASSERT_TRUE(fonts.ok());
    EXPECT_EQ(fonts.face(0).name, "Fonts/Sans-Regular.ttc") << "the regular face is the first";
    // The bold file is not listed as a face of its own; it is reached through face 0 by asking for
    // bold, as the next lines do.
    for (std::size_t i = 0; i < fonts.faceCount(); ++i) EXPECT_NE(fonts.face(static_cast<int>(i)).name, "Fonts/Sans-Bold.ttc");
    TTF_Font* bold = fonts.Font(0, 30, true);
    ASSERT_NE(bold, nullptr);
    EXPECT_STREQ(TTF_FontFaceStyleName(bold), "Bold");
    EXPECT_STREQ(TTF_FontFaceStyleName(fonts.Font(0, 30, false)), "Regular");
}

TEST(FontLibrary, AMissingOrDamagedFontIsNamedInAWarning) {
    const auto root = ui_test::TempDir("fonts-bad");
    std::filesystem::create_directories(root / "Fonts");
    // an OpenType header whose one table claims bytes far past the end of the file
    std::string otf("OTTO\0\x01\0\0\0\0\0\0" "CFF \0\0\0\0\0\0\0\x1c\x7f\xff\xff\xff", 28);
    std::ofstream(root / "Fonts" / "Broken.otf", std::ios::binary) << otf;
    engine::Resources resources(root);
    // Made before the library, because the fonts are read and the warning is logged while the
    // library is being constructed.
    engine::LogCapture log;
    engine::ui::FontLibrary fonts(resources, 10);
    EXPECT_TRUE(log.Contains("The font Fonts/Broken.otf")) << "named";
    // The table entry gives offset 0x1c, which is 28, and length 0x7fffffff, which is 2147483647;
    // their sum is the 2147483675 in the message. The file is 28 bytes long, so the table would
    // start exactly at its end.
    EXPECT_TRUE(log.Contains("is refused: the table \"CFF \" claims bytes 28 to 2147483675 of a file of 28 bytes"));
    for (std::size_t i = 0; i < fonts.faceCount(); ++i) EXPECT_NE(fonts.face(static_cast<int>(i)).name, "Fonts/Broken.otf");

    log.Clear();
    // This succeeds although no such family exists, because fontconfig answers with its closest
    // match. The warning is what tells that a substitute was taken.
    EXPECT_TRUE(fonts.AddFromFontconfig("Velmora Nonexistent Sans:lang=en"));
    EXPECT_TRUE(log.Contains("The font \"Velmora Nonexistent Sans\" is not installed: ")) << "the face is named";
    log.Clear();
    // The log was cleared just before, so the warning about the other family cannot be mistaken
    // for one about this one. The check needs this family to be installed on the machine.
    fonts.AddFromFontconfig("Noto Sans CJK TC:lang=en");
    EXPECT_FALSE(log.Contains("is not installed")) << "an installed family is found silently";
}

}  // namespace
