#pragma once
// The length of a sound clip read from its file header, without decoding it: WAV (RIFF chunks)
// and Ogg Vorbis (the sample rate of the first page, the sample position of the last). The null
// backend needs it to keep a headless run on the same timeline as a real one. The header is
// checked before any decoder sees the file (engine/resources/MediaHeader.h).
#include "engine/resources/MediaHeader.h"

#include <filesystem>
#include <optional>

namespace engine::audio {

// The clip's header: its length, or why the file is refused (too large, sizes that do not fit).
media::ClipHeader ReadClipFile(const std::filesystem::path& file);

// Seconds, or nothing when the file cannot be read, is refused or its format is not known.
std::optional<float> ReadClipLength(const std::filesystem::path& file);

}  // namespace engine::audio
