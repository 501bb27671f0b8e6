#pragma once
// The engine's log: three levels (information, warning, error) written to the console, to a
// file in the data folder once one is opened, and to any capture a test installs.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Also write the log to this file (appending). Replaces an earlier file.
    static void OpenFile(const std::filesystem::path& file);
    // The file OpenFile opened (empty when none), for messages that send the player to it.
    static std::filesystem::path FilePath();
    // Console output on or off (tests and tools keep the console quiet).
    static void SetConsole(bool on);
};

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Collects every log entry written while it lives. For tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // Entries of one level, or whose text contains the given text.
    std::size_t Count(LogLevel level) const;
    std::size_t Count(std::string_view contains) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

    struct Sink;

private:
    std::shared_ptr<Sink> sink_;
};

}  // namespace engine
