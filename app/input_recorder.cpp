// SPDX-License-Identifier: MIT
#include "app/input_recorder.h"

#include "app/input_replay.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace app {

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {
    if (out_) out_ << "# recorded input: SECONDS from the run's first frame, down|up, ACTION\n" << std::flush;
}

void InputRecorder::step(Phase phase, engine::Engine& engine) {
    // After the frame's updates and before the input clears its edges at the end of the frame.
    if (phase != Phase::Visibility || !out_) return;
    if (firstFrame_) firstFrame_ = false;
    else time_ += engine.time().unscaledDeltaTime();
    auto* input = engine.system<engine::Input>();
    if (!input) return;
    bool any = false;
    for (int i = 0; i < static_cast<int>(engine::Action::Count); ++i) {
        const auto a = static_cast<engine::Action>(i);
        const bool pressed = input->actionPressed(a), released = input->actionReleased(a), held = input->action(a);
        if (!pressed && !released) continue;
        any = true;
        auto write = [&](ReplayEvent::Kind k) {
            out_ << InputReplay::format(ReplayEvent{time_, k, a}) << "\n";
            ++written_;
        };
        if (pressed) write(ReplayEvent::Kind::Down);
        // Let go within the frame it went down: written as down and up at one time, which a
        // replay applies in that same frame (a `press` would hold it one frame longer).
        if (released || (pressed && !held)) write(ReplayEvent::Kind::Up);
    }
    if (any) out_.flush();  // a run ended by closing the window still leaves a whole file
}

}  // namespace app
