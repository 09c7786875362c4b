// SPDX-License-Identifier: MIT
#include "app/input_replay.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/bounded_reader.h"
#include "engine/core/engine.h"

namespace app {

namespace {

// Times written with a few decimals (or summed from float frame times) land a hair off the frame
// they mean; a tenth of a millisecond is far below one frame.
constexpr double kTimeSlack = 1e-4;

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        if (j > i) w.push_back(line.substr(i, j - i));
        i = j;
    }
    return w;
}

// Seconds written as the recorder writes them: digits with an optional decimal part. Other forms
// that a number parser would take (0x10, 1e300, inf, +5) are refused.
bool plainSeconds(std::string_view t, double& out) {
    std::size_t i = 0, digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (digits == 0) return false;
    if (i < t.size() && t[i] == '.') {
        std::size_t decimals = 0;
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) ++decimals;
        if (decimals == 0) return false;
    }
    if (i != t.size()) return false;
    out = std::strtod(std::string(t).c_str(), nullptr);
    return out <= InputReplay::kMaxSeconds;
}

}  // namespace

std::string InputReplay::keyFor(engine::Action a) {
    std::string name = engine::Input::actionName(a);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "Replay" + name;
}

bool InputReplay::parse(std::string_view text, std::vector<ReplayEvent>& events, std::string& error) {
    events.clear();
    if (text.size() > kMaxFileBytes) {
        error = engine::BoundedReader::tooBig(text.size(), kMaxFileBytes);
        return false;
    }
    int lineNo = 0, lastLine = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        auto w = words(line);
        if (w.empty()) continue;
        const std::string at = "line " + std::to_string(lineNo) + ": ";
        if (w.size() != 3) {
            error = at + "expected SECONDS down|up|press ACTION";
            return false;
        }
        ReplayEvent e;
        const std::string t(w[0]);
        if (!plainSeconds(t, e.time)) {
            error = at + "not a time in seconds (digits with an optional decimal part, at most " +
                    std::to_string(static_cast<int>(kMaxSeconds)) + "): " + t;
            return false;
        }
        if (!events.empty() && e.time < events.back().time) {
            error = at + "the time " + t + " comes before the time of line " + std::to_string(lastLine) +
                    "; the lines must be in the order of their times";
            return false;
        }
        const std::string verb = lower(w[1]);
        if (verb == "down")
            e.kind = ReplayEvent::Kind::Down;
        else if (verb == "up")
            e.kind = ReplayEvent::Kind::Up;
        else if (verb == "press")
            e.kind = ReplayEvent::Kind::Press;
        else {
            error = at + "not down, up or press: " + std::string(w[1]);
            return false;
        }
        if (!engine::Input::actionFromName(lower(w[2]), e.action)) {
            error = at + "no input action named " + std::string(w[2]);
            return false;
        }
        events.push_back(e);
        lastLine = lineNo;
        if (end == text.size()) break;
    }
    return true;
}

std::string InputReplay::format(const ReplayEvent& e) {
    const char* verb = e.kind == ReplayEvent::Kind::Down ? "down"
                       : e.kind == ReplayEvent::Kind::Up ? "up"
                                                         : "press";
    std::string time(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.4f", e.time)), '\0');
    std::snprintf(time.data(), time.size() + 1, "%.4f", e.time);
    return time + " " + verb + " " + keyFor(e.action).substr(6);
}

std::string InputReplay::start(std::vector<ReplayEvent> events, const engine::Engine& engine) {
    // The clock is kept in the input phase; between frames it still tells where the next one lands.
    if (const auto next = clock_.nextFrame(engine); next && !events.empty()) {
        const double late = *next - events.front().time;
        if (late > kMaxLate + kTimeSlack) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "started %.2f s late: the level is at %.2f s, its first event is at %.2f s (at "
                          "most %.1f s late)",
                          late, *next, events.front().time, kMaxLate);
            return text;
        }
    }
    // A new replay starts from nothing held, also after one that ended holding its last keys.
    stop();
    events_ = std::move(events);
    next_ = 0;
    attached_ = false;
    running_ = true;
    return {};
}

void InputReplay::stop() {
    running_ = false;
    attached_ = false;
    level_ = 0;
    stopPending_ = true;  // the keys are released in the next input phase, where the input is at hand
}

std::vector<engine::Action> InputReplay::held() const {
    std::vector<engine::Action> r;
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i)
        if (held_[i]) r.push_back(static_cast<engine::Action>(i));
    return r;
}

std::string InputReplay::bindOwnKey(engine::Input& input, engine::Action a) {
    std::string key = keyFor(a);  // short enough to stay inside the string, no allocation
    const auto& b = input.bindings(a);
    if (std::find(b.begin(), b.end(), key) == b.end()) input.bind(a, key);
    return key;
}

void InputReplay::down(engine::Input& input, engine::Action a) {
    input.keyDown(bindOwnKey(input, a));
    held_[static_cast<int>(a)] = true;
}

void InputReplay::up(engine::Input& input, engine::Action a) {
    input.keyUp(keyFor(a));
    held_[static_cast<int>(a)] = false;
}

void InputReplay::releaseAll(engine::Input& input) {
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i)
        if (held_[i]) up(input, static_cast<engine::Action>(i));
}

void InputReplay::step(Phase phase, engine::Engine& engine) {
    if (phase != Phase::Input) return;
    clock_.frame(engine);
    auto* input = engine.system<engine::Input>();
    if (!input) return;
    // A controls setup can reset the bindings while a key is held (also after the last event):
    // keep the held ones working.
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i)
        if (held_[i]) bindOwnKey(*input, static_cast<engine::Action>(i));
    for (engine::Action a : taps_) up(*input, a);
    taps_.clear();
    if (stopPending_) {
        stopPending_ = false;
        releaseAll(*input);
    }
    // A replay plays one level: when that level's scene has gone, what it holds is let go.
    if (level_ != 0 && (!clock_.running() || clock_.starts() != level_)) {
        level_ = 0;
        running_ = false;
        releaseAll(*input);
    }
    if (!running_) return;
    if (!attached_) {
        if (!clock_.running()) return;
        attached_ = true;
        level_ = clock_.starts();
    }
    while (next_ < events_.size() && events_[next_].time <= clock_.time() + kTimeSlack) {
        const ReplayEvent& e = events_[next_++];
        switch (e.kind) {
            case ReplayEvent::Kind::Down:
                down(*input, e.action);
                break;
            case ReplayEvent::Kind::Up:
                up(*input, e.action);
                break;
            case ReplayEvent::Kind::Press:
                if (!held_[static_cast<int>(e.action)]) {
                    down(*input, e.action);
                    taps_.push_back(e.action);
                }
                break;
        }
    }
    if (next_ == events_.size() && taps_.empty()) running_ = false;
}

}  // namespace app
