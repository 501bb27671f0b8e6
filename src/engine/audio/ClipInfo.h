#pragma once
// The length of a sound clip read from its file header, without decoding it: WAV (RIFF chunks)
// and Ogg Vorbis (the sample rate of the first page, the sample position of the last). The null
// backend needs it to keep a headless run on the same timeline as a real one.
#include <filesystem>
#include <optional>

namespace engine::audio {

// Seconds, or nothing when the file cannot be read or its format is not known.
std::optional<float> ReadClipLength(const std::filesystem::path& file);

}  // namespace engine::audio
