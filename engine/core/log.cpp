// SPDX-License-Identifier: MIT
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <deque>
#include <mutex>

namespace engine {
namespace {

// Filters a line by the info switch, sends it to a coloured stderr logger if the console is on,
// then appends it to a bounded in-memory record. The mutex guards that record, while the two
// switches are atomics read without it.
struct LogState {
    std::mutex mutex;
    std::deque<Log::Line> lines;
    std::atomic<bool> info{true};
    std::atomic<bool> console{true};
    std::shared_ptr<spdlog::logger> logger;

    LogState() {
        logger = spdlog::stderr_color_mt("spirit-quest");
        logger->set_pattern("%^[%l]%$ %v");
        logger->set_level(spdlog::level::info);
    }
};

// Built on first use, which C++ makes thread-safe, so the logger's name is registered with spdlog
// once.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

// The console call runs outside the mutex because the spdlog sink does its own locking. Lines from
// different threads may therefore appear there in another order than in the record.
void Log::write(Level level, std::string_view text) {
    LogState& s = state();
    if (level == Level::Info && !s.info) return;
    if (s.console) {
        switch (level) {
            case Level::Info:
                s.logger->info(text);
                break;
            case Level::Warning:
                s.logger->warn(text);
                break;
            case Level::Error:
                s.logger->error(text);
                break;
        }
    }
    std::lock_guard lock(s.mutex);
    s.lines.push_back({level, std::string(text)});
    if (s.lines.size() > kMaxLines) s.lines.pop_front();
}

void Log::setInfoEnabled(bool on) {
    state().info = on;
}
bool Log::infoEnabled() {
    return state().info;
}
void Log::setConsole(bool on) {
    state().console = on;
}

std::vector<Log::Line> Log::lines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Returns copies, so the caller can read them after the lock is released.
    return {s.lines.begin(), s.lines.end()};
}

void Log::clearLines() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

int Log::count(Level level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int n = 0;
    for (const auto& l : s.lines)
        if (l.level == level && l.text == text) ++n;
    return n;
}

const char* Log::levelName(Level level) {
    switch (level) {
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}

}  // namespace engine
