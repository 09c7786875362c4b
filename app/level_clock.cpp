// SPDX-License-Identifier: MIT
#include "app/level_clock.h"

#include "engine/core/engine.h"

namespace app {

namespace {
constexpr const char* kHero = "Hero";
}

bool LevelClock::isLevel(const engine::Scene& scene) {
    return scene.find(kHero) != nullptr;
}

void LevelClock::frame(const engine::Engine& engine) {
    const auto& scenes = engine.scenes();
    // Scene loads are carried out between frames: a new count means this is the scene's first frame.
    if (scenes.loadCount() != loads_) {
        loads_ = scenes.loadCount();
        running_ = isLevel(scenes.active());
        time_ = 0.0;
        if (running_) ++starts_;
        return;
    }
    if (running_) time_ += engine.time().unscaledDeltaTime();
}

std::optional<double> LevelClock::nextFrame(const engine::Engine& engine) const {
    const auto& scenes = engine.scenes();
    if (scenes.loadCount() != loads_) {
        if (isLevel(scenes.active())) return 0.0;
        return std::nullopt;
    }
    if (!running_) return std::nullopt;
    // The runner's frames are exactly one deterministic step; a free-running loop is judged by
    // the last frame's length.
    const double frame =
        engine.time().deterministic() ? engine::Time::kDeterministicFrame : engine.time().unscaledDeltaTime();
    return time_ + frame;
}

}  // namespace app
