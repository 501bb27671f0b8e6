#include "engine/audio/ClipInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace engine::audio {

namespace {

std::uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24); }
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::optional<float> WavLength(std::ifstream& in) {
    unsigned char head[12];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byteRate = 0;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) return std::nullopt;
        const std::uint32_t size = U32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            std::vector<unsigned char> fmt(size);
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt.data()), size)) return std::nullopt;
            byteRate = U32(fmt.data() + 8);
            if (size & 1) in.seekg(1, std::ios::cur);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
}

std::optional<float> OggLength(std::ifstream& in) {
    in.seekg(0, std::ios::end);
    const auto total = static_cast<std::streamoff>(in.tellg());
    // the sample rate: the Vorbis identification header in the first page
    std::vector<unsigned char> first(static_cast<std::size_t>(std::min<std::streamoff>(total, 4096)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(first.data()), static_cast<std::streamsize>(first.size()))) return std::nullopt;
    if (first.size() < 28 || std::memcmp(first.data(), "OggS", 4) != 0) return std::nullopt;
    std::uint32_t rate = 0;
    for (std::size_t i = 0; i + 16 < first.size(); ++i) {
        if (first[i] == 0x01 && std::memcmp(first.data() + i + 1, "vorbis", 6) == 0) {
            rate = U32(first.data() + i + 12);
            break;
        }
    }
    if (rate == 0) return std::nullopt;
    // the granule position of the last page
    const std::streamoff tail = std::min<std::streamoff>(total, 65536);
    std::vector<unsigned char> end(static_cast<std::size_t>(tail));
    in.seekg(total - tail);
    if (!in.read(reinterpret_cast<char*>(end.data()), tail)) return std::nullopt;
    for (std::size_t i = end.size() >= 14 ? end.size() - 14 : 0;; --i) {
        if (std::memcmp(end.data() + i, "OggS", 4) == 0) {
            std::uint64_t granule = 0;
            for (int b = 7; b >= 0; --b) granule = (granule << 8) | end[i + 6 + static_cast<std::size_t>(b)];
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
        if (i == 0) break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<float> ReadClipLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    char magic[4] = {};
    in.read(magic, 4);
    in.clear();
    if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in);
    if (std::memcmp(magic, "OggS", 4) == 0) return OggLength(in);
    (void)U16;
    return std::nullopt;
}

}  // namespace engine::audio
