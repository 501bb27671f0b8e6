/*
 * Turns label markup into a flat list of characters, each pointing to a shared style, and converts
 * between UTF-8 and code points. Parser walks the text once: a recognised tag changes the open
 * colour, link or bold state or adds a sprite, and everything else becomes characters in the state
 * of that moment. The three states are kept apart, so tags may overlap without nesting properly.
 * StripMarkup runs the same parse and keeps only the text.
 */
#include "engine/ui/RichText.h"

namespace engine::ui {

// The lead byte decides the length, and its payload bits are joined with six from each byte after
// it: C3 A9 gives (3 << 6) | 0x29, which is E9. An unfit lead byte or a sequence cut off by the
// end gives U+FFFD and advances one byte, so E2 82 at the end yields two of them.
std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        std::size_t n = 1;
        if (c < 0x80) {
            cp = c;
        } else if ((c >> 5) == 0x6 && i + 1 < s.size()) {
            cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((c >> 4) == 0xE && i + 2 < s.size()) {
            cp = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3Fu);
            n = 3;
        } else if ((c >> 3) == 0x1E && i + 3 < s.size()) {
            cp = ((c & 0x07u) << 18) | ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 12) |
                 ((static_cast<unsigned char>(s[i + 2]) & 0x3Fu) << 6) | (static_cast<unsigned char>(s[i + 3]) & 0x3Fu);
            n = 4;
        }
        out.push_back(cp);
        i += n;
    }
    return out;
}

// The reverse of DecodeUtf8, with the length chosen by the size of the code point: U+20AC takes
// the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string RichText::PlainText() const {
    std::string out;
    for (const auto& c : chars) {
        // Sprites carry code point 0, which would otherwise put a null byte into the text.
        if (c.sprite < 0) AppendUtf8(out, c.cp);
    }
    return out;
}

namespace {

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote mark from counting as both its opening and its closing
    // one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

class Parser {
public:
    // Style 0 is the plain style, so text outside any tag finds it in StyleIndex.
    explicit Parser(RichText& out) : out_(out) { out_.styles.push_back({}); }

    void Run(std::string_view s, bool rich) {
        std::size_t i = 0;
        while (i < s.size()) {
            if (rich && s[i] == '<') {
                const std::size_t close = s.find('>', i + 1);
                // When Tag refuses, only the '<' is taken as text and reading goes on right after
                // it, so "a < b > c" comes out unchanged.
                if (close != std::string_view::npos && Tag(s.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            // one UTF-8 sequence
            std::size_t n = 1;
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0xF0) {
                n = 4;
            } else if (c >= 0xE0) {
                n = 3;
            } else if (c >= 0xC0) {
                n = 2;
            }
            n = std::min(n, s.size() - i);
            // A malformed sequence can decode to more than one character, hence the loop.
            for (char32_t cp : DecodeUtf8(s.substr(i, n))) out_.chars.push_back({cp, StyleIndex(), -1});
            i += n;
        }
    }

private:
    int StyleIndex() {
        RichStyle st;
        if (!colors_.empty()) {
            st.hasColor = true;
            st.color = colors_.back();
        }
        st.bold = bold_ > 0;
        st.link = links_.empty() ? -1 : links_.back();
        // Equal styles share one entry. The colour stays at its default while none is open, so a
        // closed colour can't keep two plain styles apart.
        for (std::size_t k = 0; k < out_.styles.size(); ++k) {
            if (out_.styles[k] == st) return static_cast<int>(k);
        }
        out_.styles.push_back(st);
        return static_cast<int>(out_.styles.size() - 1);
    }

    // True means the tag is used up, even a closing tag with nothing open; false leaves it as
    // text. Bold is a depth, so after <b><b>x</b> the text is still bold.
    bool Tag(std::string_view tag) {
        if (tag == "b") return ++bold_, true;
        if (tag == "/b") {
            if (bold_ > 0) --bold_;
            return true;
        }
        if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (tag == "/link") {
            if (!links_.empty()) links_.pop_back();
            return true;
        }
        if (tag.starts_with("color=")) {
            auto c = Color::FromHex(Unquote(tag.substr(6)));
            if (!c) return false;
            colors_.push_back(*c);
            return true;
        }
        if (tag.starts_with("link=")) {
            // Each opening tag gets its own entry, so two links with the same id remain distinct
            // by index.
            out_.links.emplace_back(Unquote(tag.substr(5)));
            links_.push_back(static_cast<int>(out_.links.size() - 1));
            return true;
        }
        if (tag.starts_with("sprite ") || tag.starts_with("sprite=")) {
            // Both prefixes are seven characters long, so one cut serves for the two forms.
            std::string_view rest = tag.substr(7);
            std::string_view name;
            if (tag[6] == '=') {
                name = rest;
            } else {
                const auto at = rest.find("name=");
                if (at == std::string_view::npos) return false;
                name = rest.substr(at + 5);
                const auto end = name.find(' ');
                if (end != std::string_view::npos) name = name.substr(0, end);
            }
            name = Unquote(name);
            if (name.empty()) return false;
            out_.sprites.emplace_back(name);
            // The sprite takes the current style like a letter, so an open link covers it too.
            out_.chars.push_back({0, StyleIndex(), static_cast<int>(out_.sprites.size() - 1)});
            return true;
        }
        return false;
    }

    RichText& out_;
    std::vector<Color> colors_;
    std::vector<int> links_;
    int bold_ = 0;
};

}  // namespace

RichText ParseRichText(std::string_view markup, bool richText) {
    RichText out;
    Parser(out).Run(markup, richText);
    return out;
}

std::string StripMarkup(std::string_view markup) { return ParseRichText(markup).PlainText(); }

}  // namespace engine::ui
