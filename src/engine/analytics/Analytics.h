#pragma once
// Analytics: named events with text parameters, e.g. Analytics::Log("Week", {{"Select", "3"}}).
// Events go to the installed sink: a JSON-lines file in the user's data folder in the game, an
// in-memory sink in tests. Without a sink, events are dropped.
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
};

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Write(const AnalyticsEvent& event) = 0;
};

// Appends one JSON object per line: {"time":"...","event":"Week","params":{"Select":"3"}}.
class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(const std::filesystem::path& file);
    void Write(const AnalyticsEvent& event) override;

private:
    std::mutex mutex_;
    std::ofstream out_;
};

class MemoryAnalyticsSink final : public AnalyticsSink {
public:
    void Write(const AnalyticsEvent& event) override { events.push_back(event); }
    std::vector<AnalyticsEvent> events;
};

class Analytics {
public:
    static void Log(std::string name, std::vector<std::pair<std::string, std::string>> params = {});
    // Installs the sink events go to (null: none). The caller keeps the sink alive while installed.
    static void SetSink(AnalyticsSink* sink);
};

// Installs a sink for its lifetime and restores the previous one afterwards.
class ScopedAnalyticsSink {
public:
    explicit ScopedAnalyticsSink(AnalyticsSink& sink);
    ~ScopedAnalyticsSink();
    ScopedAnalyticsSink(const ScopedAnalyticsSink&) = delete;
    ScopedAnalyticsSink& operator=(const ScopedAnalyticsSink&) = delete;

private:
    AnalyticsSink* previous_;
};

}  // namespace engine
