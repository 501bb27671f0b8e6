#include "engine/resources/MediaHeader.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>

namespace engine::media {

namespace {

std::uint32_t U32le(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint32_t U32be(const unsigned char* p) { return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }
std::uint16_t U16be(const unsigned char* p) { return static_cast<std::uint16_t>((p[0] << 8) | p[1]); }

const unsigned char* Bytes(std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); }

ClipHeader Refuse(std::string text) { return ClipHeader{std::nullopt, std::move(text)}; }

ClipHeader WavHeader(std::string_view bytes) {
    const unsigned char* b = Bytes(bytes);
    if (bytes.size() < 12 || std::memcmp(b + 8, "WAVE", 4) != 0) return Refuse("a RIFF file that is not WAVE");
    std::uint32_t byteRate = 0;
    std::size_t at = 12;
    for (;;) {
        if (bytes.size() - at < 8) return Refuse(byteRate ? "no \"data\" chunk" : "no \"fmt \" chunk");
        const std::uint32_t size = U32le(b + at + 4);
        const std::size_t left = bytes.size() - at - 8;
        if (std::memcmp(b + at, "fmt ", 4) == 0) {
            // 16 bytes, or up to 40 with the extensible format's fields
            if (size < 16 || size > 1024 || size > left)
                return Refuse("the \"fmt \" chunk claims " + std::to_string(size) + " bytes (" + std::to_string(left) +
                              " are left in the file)");
            byteRate = U32le(b + at + 8 + 8);
        } else if (std::memcmp(b + at, "data", 4) == 0) {
            if (byteRate == 0) return Refuse("the \"data\" chunk comes before a \"fmt \" chunk with a byte rate");
            // A streamed file may give no size or too large a one: the sound is what is there.
            const std::size_t sound = std::min<std::size_t>(size, left);
            return ClipHeader{static_cast<float>(static_cast<double>(sound) / byteRate), {}};
        } else if (size > left) {
            return Refuse("a chunk claims " + std::to_string(size) + " bytes (" + std::to_string(left) + " are left in the file)");
        }
        at += 8 + static_cast<std::size_t>(size) + (size & 1);
        if (at > bytes.size()) at = bytes.size();
    }
}

ClipHeader OggHeader(std::string_view bytes) {
    const unsigned char* b = Bytes(bytes);
    const std::size_t firstSize = std::min<std::size_t>(bytes.size(), 4096);
    if (firstSize < 28) return Refuse("too short for an Ogg page");
    // the sample rate: the Vorbis identification header in the first page
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 16 < firstSize; ++i) {
        if (b[i] == 0x01 && std::memcmp(b + i + 1, "vorbis", 6) == 0) {
            rate = U32le(b + i + 12);
            break;
        }
    }
    if (rate == 0) return Refuse("no Vorbis identification header with a sample rate");
    // the granule position of the last page
    const std::size_t tail = std::min<std::size_t>(bytes.size(), 65536);
    const unsigned char* end = b + bytes.size() - tail;
    for (std::size_t i = tail >= 14 ? tail - 14 : 0;; --i) {
        if (tail >= 14 && std::memcmp(end + i, "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) granule = (granule << 8) | end[i + 6 + static_cast<std::size_t>(k)];
            return ClipHeader{static_cast<float>(static_cast<double>(granule) / rate), {}};
        }
        if (i == 0) break;
    }
    return Refuse("no last Ogg page");
}

PictureHeader Picture(int width, int height, const char* format) {
    PictureHeader h{width, height, {}};
    if (width < 0 || height < 0 || width > kMaxPictureSide || height > kMaxPictureSide)
        h.error = std::string(format) + " of " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels is larger than " + std::to_string(kMaxPictureSide) + " on a side";
    return h;
}

PictureHeader PictureError(std::string text) { return PictureHeader{0, 0, std::move(text)}; }

PictureHeader PngHeader(std::string_view head) {
    const unsigned char* b = Bytes(head);
    if (head.size() < 24 || std::memcmp(b + 12, "IHDR", 4) != 0) return PictureError("a PNG without its IHDR header");
    const std::uint32_t w = U32be(b + 16), h = U32be(b + 20);
    if (w == 0 || h == 0) return PictureError("a PNG of no pixels");
    return Picture(static_cast<int>(std::min<std::uint32_t>(w, 1u << 30)), static_cast<int>(std::min<std::uint32_t>(h, 1u << 30)),
                   "a PNG");
}

PictureHeader JpegHeader(std::string_view head) {
    const unsigned char* b = Bytes(head);
    std::size_t at = 2;
    while (at + 4 <= head.size()) {
        if (b[at] != 0xFF) return PictureError("a JPEG whose segments are broken");
        const unsigned char marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint16_t length = U16be(b + at + 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > head.size()) break;
            const int h = U16be(b + at + 5), w = U16be(b + at + 7);
            if (w == 0 || h == 0) return PictureError("a JPEG of no pixels");
            return Picture(w, h, "a JPEG");
        }
        if (length < 2) return PictureError("a JPEG whose segments are broken");
        at += 2 + length;
    }
    return PictureError("a JPEG without a frame header in its first " + std::to_string(head.size()) + " bytes");
}

// A length of the root <svg> element: a number with an optional unit (px, pt, mm, cm, in, em; a
// percentage gives no size). Returns -1 when absent or not a number.
double SvgLength(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool wordStart = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' || tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (!wordStart || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return -1;
        const char quote = tag[p++];
        const std::size_t close = tag.find(quote, p);
        if (close == std::string_view::npos) return -1;
        std::string_view v = tag.substr(p, close - p);
        while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
        double number = 0;
        const auto r = std::from_chars(v.data(), v.data() + v.size(), number);
        if (r.ec != std::errc()) return -1;
        const std::string_view unit(r.ptr, static_cast<std::size_t>(v.data() + v.size() - r.ptr));
        if (unit.starts_with("%")) return -1;
        double scale = 1;
        if (unit.starts_with("pt")) scale = 4.0 / 3.0;
        else if (unit.starts_with("mm")) scale = 96.0 / 25.4;
        else if (unit.starts_with("cm")) scale = 96.0 / 2.54;
        else if (unit.starts_with("in")) scale = 96.0;
        else if (unit.starts_with("em") || unit.starts_with("pc")) scale = 16.0;
        return number * scale;
    }
    return -1;
}

PictureHeader SvgHeader(std::string_view head) {
    const std::size_t open = head.find("<svg");
    if (open == std::string_view::npos) return PictureError("an SVG without an <svg> element in its first bytes");
    const std::size_t close = head.find('>', open);
    if (close == std::string_view::npos) return PictureError("an SVG whose <svg> element does not end in its first bytes");
    const std::string_view tag = head.substr(open, close - open);
    double w = SvgLength(tag, "width"), h = SvgLength(tag, "height");
    // Without a width and height the drawing is as large as its view box.
    if (w < 0 || h < 0) {
        const std::size_t vb = tag.find("viewBox");
        if (vb != std::string_view::npos) {
            const std::size_t q = tag.find_first_of("\"'", vb);
            double box[4] = {0, 0, -1, -1};
            if (q != std::string_view::npos) {
                const char* p = tag.data() + q + 1;
                const char* end = tag.data() + tag.size();
                for (double& v : box) {
                    while (p < end && (*p == ' ' || *p == ',')) ++p;
                    const auto r = std::from_chars(p, end, v);
                    if (r.ec != std::errc()) break;
                    p = r.ptr;
                }
            }
            if (w < 0) w = box[2];
            if (h < 0) h = box[3];
        }
    }
    auto side = [](double v) { return v < 0 ? 0 : static_cast<int>(std::min(v, double(1 << 30)) + 0.5); };
    return Picture(side(w), side(h), "an SVG");
}

}  // namespace

ClipHeader ReadClipHeader(std::string_view bytes) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return WavHeader(bytes);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggHeader(bytes);
    return {};
}

PictureHeader ReadPictureHeader(std::string_view head) {
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (head.size() >= 8 && std::memcmp(head.data(), png, 8) == 0) return PngHeader(head);
    if (head.size() >= 3 && std::memcmp(head.data(), "\xFF\xD8\xFF", 3) == 0) return JpegHeader(head);
    std::string_view start = head.substr(0, 1024);
    if (start.find("<svg") != std::string_view::npos || start.find("<?xml") != std::string_view::npos) return SvgHeader(head);
    return {};
}

std::string CheckFont(std::string_view head, std::uintmax_t fileSize) {
    const unsigned char* b = Bytes(head);
    const std::string ofFile = " of a file of " + std::to_string(fileSize) + " bytes";
    auto directory = [&](std::uint64_t at) -> std::string {
        if (at + 12 > fileSize) return "its table directory at byte " + std::to_string(at) + " lies outside" + ofFile;
        if (at + 12 > head.size()) return {};  // beyond the bytes read: the renderer's own checks apply
        const std::uint32_t version = U32be(b + at);
        if (version != 0x00010000u && version != 0x4F54544Fu && version != 0x74727565u) return "not a TrueType or OpenType font";
        const std::uint64_t tables = U16be(b + at + 4);
        if (tables == 0) return "a font without tables";
        if (at + 12 + 16 * tables > fileSize) return "its table directory lies outside" + ofFile;
        for (std::uint64_t i = 0; i < tables && at + 12 + 16 * (i + 1) <= head.size(); ++i) {
            const unsigned char* entry = b + at + 12 + 16 * i;
            const std::uint64_t offset = U32be(entry + 8), length = U32be(entry + 12);
            if (offset + length > fileSize)
                return "the table \"" + std::string(reinterpret_cast<const char*>(entry), 4) + "\" claims bytes " + std::to_string(offset) +
                       " to " + std::to_string(offset + length) + ofFile;
        }
        return {};
    };
    if (head.size() >= 12 && std::memcmp(b, "ttcf", 4) == 0) {
        const std::uint64_t count = U32be(b + 8);
        if (count == 0 || 12 + 4 * count > fileSize) return "a font collection whose face list lies outside" + ofFile;
        for (std::uint64_t i = 0; i < count && 12 + 4 * (i + 1) <= head.size(); ++i) {
            if (std::string error = directory(U32be(b + 12 + 4 * i)); !error.empty()) return "face " + std::to_string(i) + ": " + error;
        }
        return {};
    }
    return directory(0);
}

std::optional<std::string> ReadHead(const std::filesystem::path& file, std::uintmax_t limit, std::uintmax_t& size) {
    std::error_code ec;
    size = std::filesystem::file_size(file, ec);
    if (ec) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(std::min(size, limit)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace engine::media
