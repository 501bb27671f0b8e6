#pragma once
// The headers of sound, picture and font files, read before any decoder sees the file. Every
// size a header gives is checked against the bytes that are there and against sane limits, so a
// damaged or crafted file is refused with a message instead of making a decoder allocate what it
// claims. The functions take the file's bytes (or its first bytes, for pictures) and never throw.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::media {

// Pictures larger than this on a side are refused.
constexpr int kMaxPictureSide = 8192;
// Clips larger than this are refused outright (the largest shipped ones are far smaller).
constexpr std::uintmax_t kMaxClipBytes = 64u << 20;
// The bytes of a picture that hold its size (PNG, JPEG and SVG give it near the start).
constexpr std::size_t kPictureHeadBytes = 256u << 10;
// The bytes of a font that hold its table directories.
constexpr std::size_t kFontHeadBytes = 64u << 10;

struct ClipHeader {
    std::optional<float> seconds;  // the length, when the format is known and sound
    std::string error;             // why the file is refused; empty when it is fine
};
// WAV (RIFF chunks) and Ogg Vorbis; other formats give no length and no error.
ClipHeader ReadClipHeader(std::string_view bytes);

struct PictureHeader {
    int width = 0, height = 0;  // 0 when the header gives no size (an SVG without one)
    std::string error;          // why the file is refused; empty when it is fine
};
// PNG, JPEG and SVG, told apart by their first bytes; other formats pass unchecked.
PictureHeader ReadPictureHeader(std::string_view head);

// A TrueType or OpenType font or collection, from its first bytes (kFontHeadBytes) and its size:
// the table directories and the tables they list lie inside the file. The error, or empty.
std::string CheckFont(std::string_view head, std::uintmax_t fileSize);

// The first `limit` bytes of a file (all of it when shorter), or nothing when it cannot be read.
// `size` is set to the whole file's size.
std::optional<std::string> ReadHead(const std::filesystem::path& file, std::uintmax_t limit, std::uintmax_t& size);

}  // namespace engine::media
