/*
 * Sends log text to one process-wide spdlog logger, whose single sink passes each message on to
 * whatever is attached: the console, a file, any captures. Opening a file, switching the console
 * or creating a capture just adds or removes a sink there, so the logger itself stays the same.
 * The distributing sink does its own locking; the mutex in Logger guards the file sink and its
 * path.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

LogLevel FromSpd(spdlog::level::level_enum level) {
    // Compares with >=, so spdlog's critical level also counts as Error; whatever lies below warn
    // becomes Info.
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    return LogLevel::Info;
}

// One logger for the process; its sinks are swapped in and out through a distributing sink.
struct Logger {
    std::shared_ptr<spdlog::sinks::dist_sink_mt> dist = std::make_shared<spdlog::sinks::dist_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::sinks::sink> file;
    std::filesystem::path filePath;
    std::shared_ptr<spdlog::logger> logger;
    std::mutex mutex;

    Logger() {
        console->set_pattern("%^[%L]%$ %v");
        dist->add_sink(console);
        logger = std::make_shared<spdlog::logger>("velmora", dist);
        logger->set_level(spdlog::level::info);
        // Warnings and errors reach the file at once; information lines may sit in its buffer for
        // a while.
        logger->flush_on(spdlog::level::warn);
    }
};

Logger& TheLogger() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static Logger logger;
    return logger;
}

}  // namespace

struct LogCapture::Sink final : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogEntry> entries;
    std::vector<LogEntry> Copy() {
        // base_sink holds this same mutex while it calls sink_it_, so a copy cannot meet a
        // half-added entry. For the same reason sink_it_ must not lock it again.
        std::lock_guard lock(mutex_);
        return entries;
    }
    void Reset() {
        std::lock_guard lock(mutex_);
        entries.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // The payload is a view into the logger's buffer, so the text is copied.
        entries.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

void Log::Write(LogLevel level, std::string_view text) {
    // The text goes in as an argument, not as the format, so braces in it are printed as they are.
    TheLogger().logger->log(ToSpd(level), "{}", text);
}

void Log::OpenFile(const std::filesystem::path& file) {
    auto& l = TheLogger();
    std::lock_guard lock(l.mutex);
    if (l.file) l.dist->remove_sink(l.file);
    l.file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
    l.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    l.dist->add_sink(l.file);
    l.filePath = file;
}

std::filesystem::path Log::FilePath() {
    auto& l = TheLogger();
    std::lock_guard lock(l.mutex);
    return l.filePath;
}

void Log::SetConsole(bool on) {
    auto& l = TheLogger();
    std::lock_guard lock(l.mutex);
    // Removing first keeps a repeated SetConsole(true) from attaching the console twice and
    // doubling its lines.
    l.dist->remove_sink(l.console);
    if (on) l.dist->add_sink(l.console);
}

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { TheLogger().dist->add_sink(sink_); }

LogCapture::~LogCapture() { TheLogger().dist->remove_sink(sink_); }

std::vector<LogEntry> LogCapture::Entries() const { return sink_->Copy(); }

std::size_t LogCapture::Count(LogLevel level) const {
    // Counts on a snapshot, so logging can go on meanwhile.
    auto e = Entries();
    return static_cast<std::size_t>(std::count_if(e.begin(), e.end(), [&](const LogEntry& x) { return x.level == level; }));
}

std::size_t LogCapture::Count(std::string_view contains) const {
    auto e = Entries();
    return static_cast<std::size_t>(std::count_if(
        e.begin(), e.end(), [&](const LogEntry& x) { return x.text.find(contains) != std::string::npos; }));
}

void LogCapture::Clear() { sink_->Reset(); }

}  // namespace engine
