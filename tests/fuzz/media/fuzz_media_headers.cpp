// Reads the input as a sound clip, a picture and a font header. Nothing may crash, and a picture
// the check lets through is within the size limit.
#include "engine/resources/MediaHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine::media;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ClipHeader clip = ReadClipHeader(bytes);
    if (!clip.error.empty() && clip.seconds) {
        std::fprintf(stderr, "a refused clip with a length\n");
        std::abort();
    }
    const PictureHeader picture = ReadPictureHeader(bytes);
    if (picture.error.empty() && (picture.width > kMaxPictureSide || picture.height > kMaxPictureSide)) {
        std::fprintf(stderr, "a picture of %d x %d let through\n", picture.width, picture.height);
        std::abort();
    }
    (void)CheckFont(bytes, size);
    (void)CheckFont(bytes.substr(0, size / 2), size);  // a head shorter than the file
    return 0;
}
