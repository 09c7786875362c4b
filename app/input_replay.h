// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/level_clock.h"
#include "engine/core/engine_system.h"
#include "engine/input/input.h"

namespace app {

/// One timed control change of a replay: `time` seconds after the level's start.
struct ReplayEvent {
    enum class Kind { Down, Up, Press };
    double time = 0.0;
    Kind kind = Kind::Press;
    engine::Action action = engine::Action::Jump;
};

/// Feeds a recorded list of action presses into a level, frame-exactly, on the level's clock
/// (LevelClock): an event applies at the first frame whose level time reaches it. Started before
/// the level (right after its load, on the home screen, during the fade), it waits for the
/// level's first frame; started while the level runs, it applies at once what is due and keeps to
/// the level's clock. So the same file plays the same run however late it was given, up to
/// kMaxLate. When the level's scene goes, the replay ends and lets go of what it holds.
/// A `press` holds the action for exactly that one frame, like a tap. It presses its own keys
/// ("Replay" + the action's name) bound to the actions, so the player's keys and the replay never
/// release each other's presses.
class InputReplay : public engine::EngineSystem {
  public:
    /// The most an event may be applied after its time: a replay started later fails to start.
    static constexpr double kMaxLate = 0.2;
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
    /// Returns an empty string, or, starting nothing, how late the replay is when the level's
    /// clock has passed an event by more than kMaxLate.
    std::string start(std::vector<ReplayEvent> events, const engine::Engine& engine);
    /// Stops and releases every action the replay holds.
    void stop();

    bool running() const { return running_; }
    /// Started, and no level has begun since.
    bool waiting() const { return running_ && !attached_; }
    /// The level time of the replay's last frame (0 while it waits).
    double time() const { return attached_ ? clock_.time() : 0.0; }
    std::size_t remaining() const { return events_.size() - next_; }
    /// Actions the replay holds down now.
    std::vector<engine::Action> held() const;

    void step(Phase phase, engine::Engine& engine) override;

  private:
    static std::string bindOwnKey(engine::Input& input, engine::Action a);
    void down(engine::Input& input, engine::Action a);
    void up(engine::Input& input, engine::Action a);
    void releaseAll(engine::Input& input);

    LevelClock clock_;
    std::vector<ReplayEvent> events_;
    std::size_t next_ = 0;
    bool running_ = false;
    bool attached_ = false;  ///< playing on a level: the one whose start count is level_
    int level_ = 0;
    bool held_[static_cast<int>(engine::Action::Count)] = {};
    std::vector<engine::Action> taps_;  ///< pressed by `press` in the last frame: released now
    bool stopPending_ = false;
};

}  // namespace app
