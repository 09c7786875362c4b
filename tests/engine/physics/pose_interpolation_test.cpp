// SPDX-License-Identifier: MIT
#include "engine/physics/pose_interpolation.h"

#include <cmath>
#include <vector>

#include "tests/engine/physics/physics_fixture.h"

using namespace engine;
using physics_test::PhysicsFixture;

namespace {

/// Notes where a body's object is while the frame is drawn (it runs in the Render phase, before
/// the interpolation puts the true pose back).
struct DrawRecorder : EngineSystem {
    WeakRef<Object> target;
    std::vector<float> drawnX;
    void step(Phase phase, Engine&) override {
        if (phase == Phase::Render && target) drawnX.push_back(target->transform().position().x);
    }
};

/// Follows its target in onLateUpdate, as the level camera does.
struct LateFollower : Component {
    WeakRef<Object> target;
    void onLateUpdate(float) override {
        if (target) transform().setPosition(target->transform().position());
    }
};

struct InterpolationFixture : PhysicsFixture {
    DrawRecorder* recorder = nullptr;
    void SetUp() override {
        PhysicsFixture::SetUp();
        recorder = &engine.addSystem<DrawRecorder>();
        engine.addSystem<PoseInterpolation>();
    }
    Object& glider(float speed) {
        Object& box = dynamicBox("Glider", {0, 5, 0});
        auto* rb = box.getComponent<RigidBody>();
        rb->setUseGravity(false);
        rb->setVelocity({speed, 0, 0});
        recorder->target = WeakRef<Object>(box);
        return box;
    }
};

TEST_F(InterpolationFixture, ABodyAtConstantSpeedIsDrawnAtEvenlySpacedPositionsWhileLogicSeesTheSteps) {
    for (const double frame : {1.0 / 60.0, 1.0 / 144.0, 1.0 / 45.0}) {
        SCOPED_TRACE(frame);
        engine.time().setDeterministic(false);
        Object& box = glider(3.0f);
        std::vector<float> trueX;
        for (int i = 0; i < 90; ++i) {
            engine.frame(frame);
            trueX.push_back(box.transform().position().x);
        }
        // Past the first two steps, every frame advances the drawn body by speed × frame time.
        const auto& drawn = recorder->drawnX;
        ASSERT_EQ(drawn.size(), 90u);
        const int from = static_cast<int>(std::ceil(2 * Time::kFixedStep / frame)) + 1;
        for (int i = from + 1; i < 90; ++i)
            EXPECT_NEAR(drawn[i] - drawn[i - 1], 3.0f * frame, 1e-4f) << "frame " << i;
        // Between frames the object is where the last step left it: a whole number of steps.
        for (int i = from; i < 90; ++i) {
            const float steps = trueX[i] / (3.0f * static_cast<float>(Time::kFixedStep));
            EXPECT_NEAR(steps, std::round(steps), 1e-3f) << "frame " << i;
        }
        box.destroy();
        engine.frame(frame);
        recorder->drawnX.clear();
    }
}

TEST_F(InterpolationFixture, TheCameraFollowsTheDrawnPoseAndMovesByCodeWin) {
    engine.time().setDeterministic(false);
    Object& box = glider(3.0f);
    Object& cam = make("Camera", {0, 0, 0});
    cam.addComponent<LateFollower>().target = WeakRef<Object>(box);
    for (int i = 0; i < 10; ++i) engine.frame(1.0 / 60.0);
    // The camera was placed from the drawn pose (the recorder saw the same place).
    EXPECT_FLOAT_EQ(cam.transform().position().x, recorder->drawnX.back());
    EXPECT_NE(cam.transform().position().x, box.transform().position().x);

    // Code that moves the body after the steps is drawn where it put it, and stays there.
    struct Teleport : Component {
        void onUpdate(float) override { transform().setPosition({-20.0f, 5.0f, 0.0f}); }
    };
    auto& t = box.addComponent<Teleport>();
    engine.frame(1.0 / 60.0);
    EXPECT_FLOAT_EQ(recorder->drawnX.back(), -20.0f);
    EXPECT_FLOAT_EQ(box.transform().position().x, -20.0f);
    t.setEnabled(false);
    // A jump farther than a body can move in a step is drawn at once, not swept across.
    for (int i = 0; i < 4; ++i) {
        engine.frame(1.0 / 60.0);
        EXPECT_LT(recorder->drawnX.back(), -19.0f);
    }
}

}  // namespace
