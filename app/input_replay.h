// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/input/input.h"

namespace app {

/// One timed control change of a replay: `time` seconds after the replay's first frame.
struct ReplayEvent {
    enum class Kind { Down, Up, Press };
    double time = 0.0;
    Kind kind = Kind::Press;
    engine::Action action = engine::Action::Jump;
};

/// Feeds a recorded list of action presses into the input, frame-exactly: an event applies at the
/// first frame whose replay time reaches it (the replay's first frame is time 0, each later frame
/// adds its unscaled duration). A `press` holds the action for exactly that one frame, like a tap.
/// It presses its own keys ("Replay" + the action's name) bound to the actions, so the player's
/// keys and the replay never release each other's presses.
class InputReplay : public engine::EngineSystem {
public:
    /// The longest replay, in seconds (any level is played in a few minutes).
    static constexpr double kMaxSeconds = 3600.0;
    /// Bytes of a replay file: tens of thousands of lines.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;

    /// Reads the text format: one `SECONDS down|up|press ACTION` a line in the order of the
    /// times, `#` starts a comment, action names as the input names them (any letter case).
    /// SECONDS is digits with an optional decimal part, at most kMaxSeconds. Returns false with
    /// `error` naming the line when a line is malformed or comes before the line above it.
    static bool parse(std::string_view text, std::vector<ReplayEvent>& events, std::string& error);
    /// The text format of one event, as the recorder writes it.
    static std::string format(const ReplayEvent& e);
    static std::string keyFor(engine::Action a);

    /// Starts feeding `events` from the next frame on; a replay already running is stopped first.
    void start(std::vector<ReplayEvent> events);
    /// Stops and releases every action the replay holds.
    void stop();

    bool running() const { return running_; }
    double time() const { return time_; }
    std::size_t remaining() const { return events_.size() - next_; }
    /// Actions the replay holds down now.
    std::vector<engine::Action> held() const;

    void step(Phase phase, engine::Engine& engine) override;

private:
    static std::string bindOwnKey(engine::Input& input, engine::Action a);
    void down(engine::Input& input, engine::Action a);
    void up(engine::Input& input, engine::Action a);

    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
    bool running_ = false;
    bool firstFrame_ = true;
    double time_ = 0.0;
    bool held_[static_cast<int>(engine::Action::Count)] = {};
    std::vector<engine::Action> taps_;  ///< pressed by `press` in the last frame: released now
    bool stopPending_ = false;
};

}  // namespace app
