// The checks of sound, picture and font headers made before any decoder sees a file.
#include "engine/resources/MediaHeader.h"

#include <gtest/gtest.h>

namespace {

using namespace engine::media;

// Most significant byte first, as PNG and font collections store numbers: 1000 becomes 00 00 03
// E8. The braces make a string of exactly four characters, so zero bytes are kept.
std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Png(std::uint32_t w, std::uint32_t h) {
    // The explicit lengths keep the zero bytes, at which a plain literal would end. The first 16
    // bytes are the signature, the chunk length 13 and the chunk name, so the width starts at byte
    // 16 and the height at byte 20.
    return std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + Be32(w) + Be32(h) + std::string("\x08\x06\0\0\0", 5);
}
std::string Jpeg(std::uint16_t w, std::uint16_t h) {
    // A short APP0 segment of length 4 comes before the frame header, so a reader has to step over
    // it by its length. The frame header stores the height ahead of the width.
    std::string s("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08", 13);
    s += static_cast<char>(h >> 8);
    s += static_cast<char>(h);
    s += static_cast<char>(w >> 8);
    s += static_cast<char>(w);
    return s;
}

TEST(MediaHeader, PicturesLargerThanTheLimitAreRefusedFromTheirHeaders) {
    struct Case {
        std::string head;
        int width, height;
        const char* error;  // empty: accepted
    };
    // A width of 0xFFFFFFFF does not fit an int and is reported as 1 << 30. In the SVG rows 10in
    // gives 960, at 96 pixels to the inch, and sizes in percent give way to the viewBox.
    const Case cases[] = {
        {Png(64, 32), 64, 32, ""},
        {Png(60000, 60000), 60000, 60000, "a PNG of 60000 x 60000 pixels is larger than 8192 on a side"},
        {Png(8192, 8193), 8192, 8193, "larger than 8192"},
        {Png(0xFFFFFFFF, 1), 1 << 30, 1, "larger than 8192"},
        {Png(1, 1).substr(0, 20), 0, 0, "without its IHDR header"},
        {Jpeg(640, 480), 640, 480, ""},
        {Jpeg(65000, 10), 65000, 10, "a JPEG of 65000 x 10 pixels"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="40px">)", 120, 40, ""},
        {R"(<?xml version="1.0"?><svg width="200000" height="200000">)", 200000, 200000, "an SVG of 200000 x 200000 pixels"},
        {R"(<svg viewBox="0 0 9000 10">)", 9000, 10, "larger than 8192"},
        {R"(<svg stroke-width="3" width="10in" height="1in">)", 960, 96, ""},
        {R"(<svg width="100%" height="100%" viewBox="0 0 24 24">)", 24, 24, ""},
        {"<svg width='10' height='10'", 0, 0, "does not end"},
        {"GIF89a", 0, 0, ""},  // not checked here
    };
    for (const auto& c : cases) {
        const PictureHeader h = ReadPictureHeader(c.head);
        if (*c.error) {
            EXPECT_NE(h.error.find(c.error), std::string::npos) << c.head << " -> " << h.error;
        } else {
            EXPECT_EQ(h.error, "") << c.head;
        }
        // A refused header is compared by size too if its width could be read; the zeros in the
        // other refused rows are not compared.
        if (h.error.empty() || h.width) {
            EXPECT_EQ(h.width, c.width) << c.head;
            EXPECT_EQ(h.height, c.height) << c.head;
        }
    }
}

TEST(MediaHeader, ClipAndFontSizesMustFitTheFile) {
    const std::string fmt16("fmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0", 24);
    // The chunk claims 0xFFFFFFFF bytes and four follow. For sound data that is accepted as a
    // streamed size, while the same claim in a "fmt " chunk is refused below.
    const std::string data("data\xff\xff\xff\xff\0\0\0\0", 12);
    EXPECT_EQ(ReadClipHeader(std::string("RIFF\0\0\0\0WAVE", 12) + fmt16 + data).error, "") << "a streamed size is what is there";
    EXPECT_NE(ReadClipHeader(std::string("RIFF\0\0\0\0WAVEfmt \xff\xff\xff\xff", 20)).error.find("claims 4294967295"),
              std::string::npos);
    EXPECT_NE(ReadClipHeader(std::string("RIFF\0\0\0\0WAVELIST\0\0\0\x40", 20) + fmt16).error.find("a chunk claims 1073741824"),
              std::string::npos);
    EXPECT_NE(ReadClipHeader(std::string("RIFF\0\0\0\0WAVE", 12) + data).error.find("before a \"fmt \" chunk"), std::string::npos);

    // A collection of 1000 faces needs 4000 bytes of offsets after its 12-byte head, but the file
    // size passed is 12.
    const std::string ttc = std::string("ttcf\0\x01\0\0", 8) + Be32(1000);
    EXPECT_NE(CheckFont(ttc, 12).find("face list lies outside"), std::string::npos);
    EXPECT_NE(CheckFont(std::string("ttcf\0\x01\0\0\0\0\0\x01", 12) + Be32(999), 16).find("face 0: its table directory at byte 999"),
              std::string::npos);
    EXPECT_NE(CheckFont("<html><body>", 12).find("not a TrueType or OpenType font"), std::string::npos);
}

}  // namespace
