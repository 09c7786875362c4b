// SPDX-License-Identifier: MIT
#include "app/input_recorder.h"

#include "app/input_replay.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace app {

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {
    if (out_) out_ << "# recorded input: SECONDS from the level's start, down|up, ACTION\n" << std::flush;
}

void InputRecorder::step(Phase phase, engine::Engine& engine) {
    if (phase == Phase::Input) clock_.frame(engine);
    // After the frame's updates and before the input clears its edges at the end of the frame.
    if (phase != Phase::Visibility || !out_ || !clock_.running()) return;
    auto* input = engine.system<engine::Input>();
    if (!input) return;
    const double t = clock_.time();
    auto write = [&](ReplayEvent::Kind k, engine::Action a) {
        out_ << InputReplay::format(ReplayEvent{t, k, a}) << "\n";
        ++written_;
    };
    bool any = false;
    const bool starts = clock_.starts() != level_;
    if (starts) {
        level_ = clock_.starts();
        out_ << "# " << engine.scenes().active().name() << "\n";
        any = true;
    }
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i) {
        const auto a = static_cast<engine::Action>(i);
        const bool pressed = input->actionPressed(a), released = input->actionReleased(a),
                   held = input->action(a);
        // Held through the load (the fade, the last frames of the level before): down from the start.
        if (starts && !pressed) {
            if (held) write(ReplayEvent::Kind::Down, a);
            continue;
        }
        if (!pressed && !released) continue;
        any = true;
        if (pressed) write(ReplayEvent::Kind::Down, a);
        // Let go within the frame it went down: written as down and up at one time, which a
        // replay applies in that same frame (a `press` would hold it one frame longer).
        if (released || (pressed && !held)) write(ReplayEvent::Kind::Up, a);
    }
    if (any) out_.flush();  // a run ended by closing the window still leaves a whole file
}

}  // namespace app
