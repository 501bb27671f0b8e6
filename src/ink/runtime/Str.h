#pragma once
// Str: an immutable, reference-counted string used for every text value of the runtime.
// Copies share one buffer (a plain counter: the runtime is single-threaded), and the two
// facts the output rules ask of every piece of text (is it exactly a newline, is it only
// spaces and tabs) are worked out once, when the text is made.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <string>
#include <string_view>

namespace ink::detail {

class Str {
public:
    Str() = default;
    explicit Str(std::string_view text) : rep_(make(text)) {}
    Str(const Str& other) noexcept : rep_(other.rep_) { if (rep_) ++rep_->refs; }
    Str(Str&& other) noexcept : rep_(other.rep_) { other.rep_ = nullptr; }
    Str& operator=(const Str& other) noexcept {
        if (other.rep_) ++other.rep_->refs;
        release();
        rep_ = other.rep_;
        return *this;
    }
    Str& operator=(Str&& other) noexcept {
        if (this != &other) { release(); rep_ = other.rep_; other.rep_ = nullptr; }
        return *this;
    }
    ~Str() { release(); }

    std::string_view view() const { return rep_ ? std::string_view(rep_->data, rep_->size) : std::string_view(); }
    std::string str() const { return std::string(view()); }
    std::size_t size() const { return rep_ ? rep_->size : 0; }
    bool empty() const { return size() == 0; }
    bool isNewline() const { return rep_ && (rep_->flags & kNewline); }
    // Empty text counts as inline white space, as in the reference runtime.
    bool isInlineWhitespace() const { return !rep_ || (rep_->flags & kInlineWs); }
    bool isNonWhitespace() const { return !isNewline() && !isInlineWhitespace(); }
    // No tab, and no space next to another space or a newline: white-space cleaning leaves the
    // text as it is, but for a space at either end (which depends on what it is joined to).
    bool isClean() const { return !rep_ || (rep_->flags & kClean); }
    bool sameBuffer(const Str& o) const { return rep_ == o.rep_; }
    friend bool operator==(const Str& a, const Str& b) { return a.rep_ == b.rep_ || a.view() == b.view(); }

private:
    struct Rep {
        uint32_t refs;
        uint32_t size;
        uint8_t flags;
        char data[1];
    };
    static constexpr uint8_t kNewline = 1, kInlineWs = 2, kClean = 4;

    static Rep* make(std::string_view text) {
        void* mem = std::malloc(sizeof(Rep) + text.size());
        if (!mem) throw std::bad_alloc();
        Rep* r = static_cast<Rep*>(mem);
        r->refs = 1;
        r->size = static_cast<uint32_t>(text.size());
        if (!text.empty()) std::memcpy(r->data, text.data(), text.size());
        r->data[text.size()] = '\0';
        uint8_t flags = kInlineWs;
        for (char c : text) {
            if (c != ' ' && c != '\t') { flags = 0; break; }
        }
        if (text.size() == 1 && text[0] == '\n') flags = kNewline;
        bool clean = true;
        for (std::size_t i = 0; i < text.size() && clean; ++i) {
            const char c = text[i];
            if (c == '\t') clean = false;
            else if (c == ' ' && i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\n' || text[i + 1] == '\t')) clean = false;
            else if (c == '\n' && i + 1 < text.size() && text[i + 1] == ' ') clean = false;
        }
        if (clean) flags |= kClean;
        r->flags = flags;
        return r;
    }
    void release() noexcept {
        if (rep_ && --rep_->refs == 0) std::free(rep_);
        rep_ = nullptr;
    }
    Rep* rep_ = nullptr;
};

// Whether pieces of text joined one after another need the full white-space cleaning: not
// when each piece is clean (Str::isClean) and no joint puts a space next to a space or a
// newline. Then cleaning only drops a single space at the start or the end.
class CleanJoin {
public:
    void add(const Str& s) {
        const std::string_view v = s.view();
        if (v.empty()) return;
        const char first = v.front();
        if (last_ == 0) leadingSpace_ = first == ' ';
        else if ((first == ' ' && (last_ == ' ' || last_ == '\n')) || (last_ == ' ' && first == '\n')) clean_ = false;
        if (!s.isClean()) clean_ = false;
        last_ = v.back();
    }
    // The cleaned text of the joined pieces `joined` into `out`; false when the full cleaning is needed.
    bool assignCleaned(const std::string& joined, std::string& out) const {
        if (!clean_) return false;
        const size_t lead = leadingSpace_ ? 1 : 0, trail = last_ == ' ' ? 1 : 0;
        if (lead + trail >= joined.size()) out.clear();
        else out.assign(joined, lead, joined.size() - lead - trail);
        return true;
    }

private:
    bool clean_ = true, leadingSpace_ = false;
    char last_ = 0; // the last character so far, 0 before the first
};

// Hash of text for maps keyed by std::string that are looked up with a std::string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

} // namespace ink::detail
