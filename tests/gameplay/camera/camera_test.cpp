// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "adapters/settings/settings.h"
#include "engine/core/engine.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/camera/simple_camera_controller.h"

using namespace gameplay;

namespace {

// Checks a camera rig that follows a hero and a shake on the camera below it. The rig moves the
// parent object while the shake offsets the child's local position, so the two can be measured
// apart. Deterministic time keeps the frame steps independent of the real clock.
struct Camera : testing::Test {
    engine::Engine e;
    engine::Object* hero = nullptr;
    SimpleCameraController* rig = nullptr;
    CameraShake* shake = nullptr;
    void SetUp() override {
        e.time().setDeterministic(true);
        e.scenes().setBuildList({{"Level", nullptr}});
        e.scenes().loadNow(0);
        hero = &e.scenes().active().createObject("Hero");
        hero->transform().setPosition({3, 1, 0});
        engine::Object& rigObj = e.scenes().active().createObject("CameraRig");
        rig = &rigObj.addComponent<SimpleCameraController>();
        rig->target = hero;
        engine::Object& cam = e.scenes().active().createObject("Camera", &rigObj);
        shake = &cam.addComponent<CameraShake>();
    }
};

TEST_F(Camera, RigStartsAtItsGoalAndFollowsWithoutOvershoot) {
    e.frame();
    EXPECT_NEAR(rig->transform().position().x, 3.0f, 1e-4);
    EXPECT_NEAR(rig->transform().position().z, 10.0f, 1e-4);  // 10 back from where it looks (-z)
    hero->transform().setPosition({13, 1, 0});
    float last = rig->transform().position().x;
    for (int i = 0; i < 120; ++i) {
        e.frame();
        float x = rig->transform().position().x;
        // Each step may only move towards x = 13 and never past it, so both jitter and overshoot
        // fail here.
        EXPECT_GE(x, last - 1e-5f);
        EXPECT_LE(x, 13.0f + 1e-4f);
        last = x;
    }
    EXPECT_NEAR(last, 13.0f, 0.01f);
    rig->target.reset();
    hero->transform().setPosition({50, 1, 0});
    e.run(0.5);
    EXPECT_NEAR(rig->transform().position().x, last, 1e-4);  // holds still without a target
    // A negative distance is held at 0, so the camera cannot pass in front of its target.
    rig->setDistanceToTarget(-3);
    EXPECT_EQ(rig->distanceToTarget(), 0.0f);
}

TEST_F(Camera, ShakesReturnToRestAndNeverStack) {
    glm::vec3 rest = shake->transform().localPosition();
    shake->Shakedown(0.15f, 0.1f);
    e.frame();
    EXPECT_GT(glm::length(shake->transform().localPosition() - rest), 0.0f);
    // The camera is off its rest position at this moment. Taking the current position as the new
    // rest would shift the camera a little with each overlapping shake.
    shake->Shakedown(0.15f, 0.1f);  // again while shaking: starts from the rest position
    EXPECT_EQ(shake->originalPos, rest);
    e.run(0.3);
    // Exact equality holds because the rest position is written back, not merely approached.
    EXPECT_EQ(shake->transform().localPosition(), rest);
    shake->Shakedown(0.01f, 0.01f);
    int frames = 0;
    while (shake->shakeDuration > 0.0f && frames < 10) e.frame(), ++frames;
    EXPECT_LE(frames, 2);
    e.frame();
    EXPECT_EQ(shake->transform().localPosition(), rest);
}

TEST_F(Camera, AReducedShakeIsShorterAndWeaker) {
    auto& settings = e.addSystem<adapters::Settings>();
    const glm::vec3 rest = shake->transform().localPosition();
    for (bool reduced : {false, true}) {
        settings.setReduceShake(reduced);
        shake->Shakedown(1.0f, 0.4f);
        // The reduced setting halves the duration, 1.0 to 0.5, when the shake starts.
        EXPECT_FLOAT_EQ(shake->shakeDurationInitial, reduced ? 0.5f : 1.0f);
        float widest = 0.0f;
        for (int i = 0; i < 20; ++i) {
            e.frame();
            widest = std::max(widest, glm::length(shake->transform().localPosition() - rest));
        }
        EXPECT_LE(widest, reduced ? 0.4f * CameraShake::kReducedAmount : 0.4f) << reduced;
        // Reduced must still mean some movement, not a shake switched off.
        EXPECT_GT(widest, 0.0f) << reduced;
        // Outlasts the full 1.0 shake, so the second pass starts from rest.
        e.run(1.2);
    }
}

}  // namespace
