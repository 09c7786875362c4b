// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace animtest {

/// An engine with an animator system and one scene, stepped by hand in 1/60 s frames.
struct AnimatorFixture : testing::Test {
    engine::Engine engine;
    // Refers into the engine above, so it has to be declared after it: members are initialised in
    // that order.
    engine::AnimatorSystem& system = engine.addSystem<engine::AnimatorSystem>();

    // Clears the log first, so the warning counts of a test start at zero whatever ran before it.
    void SetUp() override {
        engine::Log::clearLines();
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"Test", nullptr}});
        engine.scenes().loadNow(0);
    }
    engine::Object& make(const char* name, engine::Object* parent = nullptr) {
        return engine.scenes().active().createObject(name, parent);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    // Rounds to the nearest whole frame: 0.25 s becomes 15 frames and 1/6 s becomes 10.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    static int warnings(const std::string& text) {
        return engine::Log::count(engine::Log::Level::Warning, text);
    }
};

}  // namespace animtest
