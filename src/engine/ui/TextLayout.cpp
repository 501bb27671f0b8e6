/*
 * Lays out one text in three passes: characters are grouped into clusters that must stay whole,
 * clusters into words between which a line may end, and words are placed on lines until one no
 * longer fits. Each pass fills the list the next one reads, and words refer to clusters by index,
 * so the order is fixed and a layouter serves one run. One routine both measures clusters and cuts
 * them into drawable pieces, so widths and pieces agree. Each line starts at the character where
 * the previous one ended, with spaces and newlines counted, so the character ranges leave no gap.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine::ui {

bool IsCjkBreakable(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that may not start a line. Small kana, the long vowel mark and percent signs are in
// the list because they follow the same rule as punctuation.
bool IsClosingPunctuation(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"，。、．！？：；）」』】》〉〕］｝〗〙〛・…‥ー々〻ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ％～"
        U")]}.,!?:;%’”";
    return kClosing.find(c) != std::u32string_view::npos;
}

bool IsOpeningPunctuation(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【《〈〔［｛〖〘〚‘“([{";
    return kOpening.find(c) != std::u32string_view::npos;
}

namespace {

// The ideographic space U+3000 is also inside the first CJK range; BreakBetween tests spaces
// first, so it is handled as a space.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

// Characters that never start a cluster of their own after a text character: joiner, variation
// selectors, skin tones, keycap mark, tag characters and combining accents.
bool Extends(char32_t c) {
    return c == 0x200D || c == 0xFE0F || c == 0xFE0E || (c >= 0x1F3FB && c <= 0x1F3FF) || c == 0x20E3 ||
           (c >= 0xE0020 && c <= 0xE007F) || (c >= 0x0300 && c <= 0x036F);
}
bool IsRegional(char32_t c) { return c >= 0x1F1E6 && c <= 0x1F1FF; }

// The smallest unit a line can hold: one sprite, one newline, or a base character with everything
// attached to it. The flags are taken from the base character, except that an emoji sequence also
// sets cjk.
struct Cluster {
    int begin = 0, end = 0;  // RichText::chars indices
    int face = 0;
    int style = 0;
    int sprite = -1;
    bool bold = false;
    bool space = false, newline = false, cjk = false, closing = false, opening = false;
    std::string utf8;
};

// Clusters with no allowed break between them, as indices into clusters_. BreakBetween splits on
// both sides of a space or newline, so such a word holds exactly one cluster.
struct Word {
    std::vector<int> clusters;
    bool space = false, newline = false;
    float width = 0;
};

class Layouter {
public:
    Layouter(FontLibrary& fonts, const RichText& text, const TextLayoutParams& p) : fonts_(fonts), text_(text), p_(p) {
        px_ = std::max(1, p.pixelSize);
        // Sprites are slightly larger than the font: 24 px gives 26.4, rounded to 26.
        spriteSize_ = std::round(px_ * 1.1f);
    }

    TextLayoutResult Run() {
        BuildClusters();
        BuildWords();
        FillLines();
        // Rounded so that every line top falls on a whole pixel: a skip of 30 with spacing 1.25
        // gives 38, and the third line starts at 76.
        result_.lineHeight = std::round(fonts_.LineSkip(px_) * p_.lineSpacing);
        result_.ascent = static_cast<float>(fonts_.Ascent(px_));
        result_.pixelSize = px_;
        result_.spriteSize = spriteSize_;
        for (std::size_t i = 0; i < result_.lines.size(); ++i) {
            result_.lines[i].top = static_cast<float>(i) * result_.lineHeight;
            result_.width = std::max(result_.width, result_.lines[i].width);
        }
        result_.height = result_.lineHeight * static_cast<float>(result_.lines.size());
        // Moves the result out, so Run can be called only once per object.
        return std::move(result_);
    }

private:
    void BuildClusters() {
        const auto& chars = text_.chars;
        for (std::size_t i = 0; i < chars.size();) {
            Cluster c;
            c.begin = static_cast<int>(i);
            c.style = chars[i].style;
            // Each character's style must be a valid index into the text's styles; it is not
            // checked here.
            c.bold = p_.bold || text_.styles[static_cast<std::size_t>(c.style)].bold;
            const char32_t base = chars[i].cp;
            std::size_t j = i + 1;
            if (chars[i].sprite >= 0) {
                c.sprite = chars[i].sprite;
                // A sprite counts as CJK, so a line may break on either side of it.
                c.cjk = true;
            } else if (base == '\n') {
                c.newline = true;
            } else {
                // Flags are pairs of regional indicators, so at most two are joined: of three in a
                // row, the third starts a new cluster.
                if (IsRegional(base) && j < chars.size() && IsRegional(chars[j].cp)) ++j;
                while (j < chars.size() && chars[j].sprite < 0 && Extends(chars[j].cp)) {
                    // A joiner also takes in the character after it, whatever it is: man, joiner,
                    // woman becomes one cluster of three characters. A joiner at the very end or
                    // before a sprite is taken alone.
                    if (chars[j].cp == 0x200D && j + 1 < chars.size() && chars[j + 1].sprite < 0) ++j;  // joins the next
                    ++j;
                }
                bool emoji = base >= 0x1F000;
                for (std::size_t k = i; k < j; ++k) {
                    AppendUtf8(c.utf8, chars[k].cp);
                    // These marks turn an ordinary base into an emoji: "1", U+FE0F, U+20E3 becomes
                    // one keycap cluster, and the font is chosen for an emoji although the base is
                    // a digit.
                    if (chars[k].cp == 0xFE0F || chars[k].cp == 0x200D || chars[k].cp == 0x20E3) emoji = true;
                }
                c.space = IsSpace(base);
                c.cjk = IsCjkBreakable(base) || emoji;
                c.closing = IsClosingPunctuation(base);
                c.opening = IsOpeningPunctuation(base);
                c.face = fonts_.FaceFor(base, emoji);
            }
            c.end = static_cast<int>(j);
            clusters_.push_back(std::move(c));
            i = j;
        }
    }

    bool BreakBetween(const Cluster& a, const Cluster& b) const {
        if (a.space || b.space || a.newline || b.newline) return true;  // word edges; spaces are words of their own
        // This comes before the CJK test, so the punctuation rules win: no break falls inside "中。"
        // or "「中", while "中a" may break.
        if (b.closing || a.opening) return false;
        return a.cjk || b.cjk;
    }

    void BuildWords() {
        for (std::size_t i = 0; i < clusters_.size(); ++i) {
            const Cluster& c = clusters_[i];
            const bool startNew = words_.empty() || BreakBetween(clusters_[static_cast<std::size_t>(words_.back().clusters.back())], c) ||
                                  words_.back().newline || words_.back().space != c.space;
            if (startNew) {
                words_.push_back({});
                words_.back().space = c.space;
                words_.back().newline = c.newline;
            }
            words_.back().clusters.push_back(static_cast<int>(i));
        }
        // Measured only once the words are complete, since the width of a run need not be the sum
        // of its characters' widths.
        for (auto& w : words_) w.width = MeasureClusters(w.clusters, 0, w.clusters.size(), nullptr);
    }

    // Width of clusters [from, to) of a list, as pieces (runs of one face, weight and style).
    float MeasureClusters(const std::vector<int>& list, std::size_t from, std::size_t to, std::vector<TextPiece>* out) {
        float x = 0;
        std::size_t k = from;
        while (k < to) {
            const Cluster& first = clusters_[static_cast<std::size_t>(list[k])];
            TextPiece piece;
            piece.face = first.face;
            piece.bold = first.bold;
            piece.style = first.style;
            piece.x = x;
            // Newlines have no width and yield no piece.
            if (first.newline) {
                ++k;
                continue;
            }
            if (first.sprite >= 0) {
                piece.sprite = first.sprite;
                piece.width = spriteSize_;
                ++k;
            } else {
                std::size_t e = k;
                while (e < to) {
                    const Cluster& c = clusters_[static_cast<std::size_t>(list[e])];
                    // A piece is drawn with one face, weight and style, so a change in any of them
                    // ends the run; a sprite always gets a piece of its own.
                    if (c.sprite >= 0 || c.newline || c.face != first.face || c.bold != first.bold || c.style != first.style) break;
                    piece.utf8 += c.utf8;
                    ++e;
                }
                piece.width = static_cast<float>(fonts_.Measure(piece.face, px_, piece.bold, piece.utf8).first);
                k = e;
            }
            x += piece.width;
            if (out) out->push_back(std::move(piece));
        }
        return x;
    }

    void NewLine(int firstChar) {
        result_.lines.push_back({});
        result_.lines.back().firstCharacterIndex = firstChar;
        lineX_ = 0;
        // Width of the spaces at the current end of the line. Any visible word resets it, so
        // spaces between words count in the line width and trailing ones do not.
        pendingSpace_ = 0;
        lineHasContent_ = false;
    }

    void Append(const std::vector<int>& list, std::size_t from, std::size_t to, float width) {
        TextLine& line = result_.lines.back();
        std::vector<TextPiece> pieces;
        MeasureClusters(list, from, to, &pieces);
        for (auto& pc : pieces) {
            // Pieces are measured from 0 and shifted here to the line's current end. They are not
            // merged across words, so "ab cd" makes at least three pieces.
            pc.x += lineX_;
            line.pieces.push_back(std::move(pc));
        }
        lineX_ += width;
    }

    int CharIndex(const Word& w) const { return clusters_[static_cast<std::size_t>(w.clusters.front())].begin; }

    void FillLines() {
        // Empty text gives no lines and height 0; Run still fills in the line height and ascent.
        if (clusters_.empty()) return;
        const bool limit = p_.wrap && p_.maxWidth > 0;
        const float maxW = p_.maxWidth + 0.5f;  // rounding slack
        NewLine(0);
        for (std::size_t wi = 0; wi < words_.size(); ++wi) {
            const Word& w = words_[wi];
            if (w.newline) {
                // The newline belongs to the line it ends. One at the end of the text therefore
                // leaves an empty last line.
                Close(clusters_[static_cast<std::size_t>(w.clusters.back())].end);
                NewLine(clusters_[static_cast<std::size_t>(w.clusters.back())].end);
                continue;
            }
            if (w.space) {
                // Spaces never cause a wrap: they stay on the line even past its limit, and Close
                // leaves them out of its width.
                Append(w.clusters, 0, w.clusters.size(), w.width);
                pendingSpace_ += w.width;
                continue;
            }
            // Without content on the line there is nothing to gain from a new one, so a line of
            // only spaces is not ended here.
            if (limit && lineHasContent_ && lineX_ + w.width > maxW) {
                Close(CharIndex(w));
                NewLine(CharIndex(w));
            }
            if (limit && w.width > maxW) {
                // a word longer than a line: break it between characters
                std::size_t from = 0;
                while (from < w.clusters.size()) {
                    std::size_t to = from;
                    float width = 0;
                    while (to < w.clusters.size()) {
                        // The whole group is measured again for each added cluster, for the same
                        // reason words are measured whole.
                        const float next = MeasureClusters(w.clusters, from, to + 1, nullptr);
                        // The first cluster is always taken, even if too wide, or the loop would
                        // never advance. With a limit of 100 and clusters of 30, three fit (90)
                        // and the fourth (120) starts the next line.
                        if (to > from && lineX_ + next > maxW) break;
                        width = next;
                        ++to;
                    }
                    if (to == from + 1 && lineX_ + width > maxW && lineHasContent_) {
                        const int at = clusters_[static_cast<std::size_t>(w.clusters[from])].begin;
                        Close(at);
                        NewLine(at);
                        continue;
                    }
                    // Only a group of a single cluster can still be too wide at this point.
                    if (lineX_ + width > maxW) result_.overflowX = true;
                    Append(w.clusters, from, to, width);
                    lineHasContent_ = true;
                    pendingSpace_ = 0;
                    from = to;
                    // After the last group the line stays open, so the next word can follow it.
                    if (from < w.clusters.size()) {
                        const int at = clusters_[static_cast<std::size_t>(w.clusters[from])].begin;
                        Close(at);
                        NewLine(at);
                    }
                }
                continue;
            }
            Append(w.clusters, 0, w.clusters.size(), w.width);
            lineHasContent_ = true;
            pendingSpace_ = 0;
        }
        Close(static_cast<int>(text_.chars.size()));
    }

    void Close(int endChar) {
        TextLine& line = result_.lines.back();
        // Must run before NewLine, which resets both values.
        line.width = lineX_ - pendingSpace_;
        line.characterCount = endChar - line.firstCharacterIndex;
    }

    FontLibrary& fonts_;
    // The text and parameters are held by reference and must outlive the layouter; LayoutText uses
    // it within a single call.
    const RichText& text_;
    const TextLayoutParams& p_;
    int px_ = 24;
    float spriteSize_ = 26;
    std::vector<Cluster> clusters_;
    std::vector<Word> words_;
    TextLayoutResult result_;
    float lineX_ = 0, pendingSpace_ = 0;
    bool lineHasContent_ = false;
};

}  // namespace

TextLayoutResult LayoutText(FontLibrary& fonts, const RichText& text, const TextLayoutParams& params) {
    return Layouter(fonts, text, params).Run();
}

}  // namespace engine::ui
