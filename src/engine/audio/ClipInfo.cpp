/*
 * Reads a sound file within a size limit and passes its bytes to the header parser, which supplies
 * the length or the reason for refusal.
 */
#include "engine/audio/ClipInfo.h"

#include <string>

namespace engine::audio {

media::ClipHeader ReadClipFile(const std::filesystem::path& file) {
    std::uintmax_t size = 0;
    std::optional<std::string> bytes = media::ReadHead(file, media::kMaxClipBytes, size);
    if (!bytes) return {std::nullopt, "cannot be read"};
    // Tested before parsing, so an oversized file is refused even if its header is sound; exactly
    // kMaxClipBytes still passes.
    if (size > media::kMaxClipBytes)
        return {std::nullopt, "its " + std::to_string(size) + " bytes are more than a clip may have (" +
                                  std::to_string(media::kMaxClipBytes) + ")"};
    return media::ReadClipHeader(*bytes);
}

std::optional<float> ReadClipLength(const std::filesystem::path& file) {
    media::ClipHeader header = ReadClipFile(file);
    return header.error.empty() ? header.seconds : std::nullopt;
}

}  // namespace engine::audio
