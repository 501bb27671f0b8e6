/*
 * Analytics::Log hands an event to the one process-wide sink pointer, or drops it when that
 * pointer is null. The JSON-lines sink turns the event into a single line of text and appends it
 * to its file. The pointer does not own the sink, so a sink has to be uninstalled before it is
 * destroyed.
 */
#include "engine/analytics/Analytics.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <chrono>

namespace engine {

namespace {
AnalyticsSink* gSink = nullptr;

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) out += fmt::format("\\u{:04x}", c);
                else out += static_cast<char>(c);
        }
    }
    return out + "\"";
}
}  // namespace

JsonLinesAnalyticsSink::JsonLinesAnalyticsSink(const std::filesystem::path& file) : out_(file, std::ios::app) {}

void JsonLinesAnalyticsSink::Write(const AnalyticsEvent& event) {
    std::string line = fmt::format("{{\"time\":\"{:%Y-%m-%dT%H:%M:%S}Z\",\"event\":{},\"params\":{{",
                                   std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()),
                                   JsonString(event.name));
    for (std::size_t i = 0; i < event.params.size(); ++i) {
        if (i) line += ',';
        line += JsonString(event.params[i].first) + ":" + JsonString(event.params[i].second);
    }
    line += "}}\n";
    // The line is built before the lock; holding it for the write and flush keeps lines from
    // different threads whole.
    std::lock_guard lock(mutex_);
    out_ << line;
    out_.flush();
}

void Analytics::Log(std::string name, std::vector<std::pair<std::string, std::string>> params) {
    if (gSink) gSink->Write({std::move(name), std::move(params)});
}

void Analytics::SetSink(AnalyticsSink* sink) { gSink = sink; }

ScopedAnalyticsSink::ScopedAnalyticsSink(AnalyticsSink& sink) : previous_(gSink) { gSink = &sink; }

ScopedAnalyticsSink::~ScopedAnalyticsSink() { gSink = previous_; }

}  // namespace engine
