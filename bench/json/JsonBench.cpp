// json-bench [STORY.json ...]: reads each story JSON with the project's reader (json::Doc) and with
// protobuf's JSON parser (into a google.protobuf.Value, the well-kept reader at hand), and prints
// the bytes, the best of the timed reads of each in milliseconds, and the ratio. Without
// arguments: the shipped stories and bench/story/LongWeek.json.
//   build/bin/json-bench build/bench-ink/chat.json     (the generated chat story of bench/ink/run)
#include "json/JsonReader.h"

#include <google/protobuf/struct.pb.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class F> double BestMs(F&& read, std::size_t bytes) {
    const int rounds = static_cast<int>(std::clamp<std::size_t>(50'000'000 / std::max<std::size_t>(bytes, 1), 5, 2000));
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        read();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files(argv + 1, argv + argc);
    if (files.empty()) {
        const std::filesystem::path root(VELMORA_SOURCE_DIR);
        for (const auto& entry : std::filesystem::directory_iterator(root / "resources" / "InkStory"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        files.push_back(root / "bench" / "story" / "LongWeek.json");
    }
    std::printf("%-40s %10s %12s %14s %8s\n", "story", "bytes", "ours_ms", "protobuf_ms", "ratio");
    for (const auto& file : files) {
        const std::string text = ReadFile(file);
        // the stories start with a byte-order mark at times; neither reader takes it
        const std::string_view json = text.starts_with("\xEF\xBB\xBF") ? std::string_view(text).substr(3) : std::string_view(text);
        const double ours = BestMs([&] { (void)json::Doc::Parse(json); }, json.size());
        const double theirs = BestMs(
            [&] {
                google::protobuf::Value value;
                (void)google::protobuf::util::JsonStringToMessage(google::protobuf::StringPiece(json.data(), json.size()), &value);
            },
            json.size());
        std::printf("%-40s %10zu %12.3f %14.3f %7.1fx\n", file.filename().string().c_str(), json.size(), ours, theirs, theirs / ours);
    }
    return 0;
}
