// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween_manager.h"

namespace tweentest {

/// An engine with a tween manager and one empty scene, stepped by hand in 1/60 s frames.
struct TweenFixture : testing::Test {
    engine::Engine engine;
    engine::TweenManager& tweens = engine.addSystem<engine::TweenManager>();

    void SetUp() override {
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"Test", nullptr}});
        engine.scenes().loadNow(0);
    }
    engine::Object& make(const char* name = "o") { return engine.scenes().active().createObject(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame();
    }
    /// Runs whole seconds' worth of frames (60 a second).
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

/// A component with a colour, as renderers and images will have.
struct Tint : engine::Component, engine::ColorTarget {
    glm::vec4 rgba{1.0f};
    glm::vec4 color() const override { return rgba; }
    void setColor(const glm::vec4& c) override { rgba = c; }
};

}  // namespace tweentest
