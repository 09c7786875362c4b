// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/sprite_renderer.h"

namespace {

// Checks when components hear that they enter or leave the view, and that projecting a point to
// pixels can be undone. A probe appends each notice to the fixture's log; the tests move, disable,
// deactivate or destroy something, step one frame and read the log, since a change only shows
// after a frame. Comparing the log's size or whole content catches repeated notices as well as
// missing ones. The last test builds its own engine and sends a world point to the screen and
// back.
struct Probe : engine::Component {
    std::vector<std::string>* log = nullptr;
    void onBecameVisible() override { log->push_back(object().name() + " visible"); }
    void onBecameInvisible() override { log->push_back(object().name() + " invisible"); }
};

// A camera at z = 10 looking at the origin, and a unit cube "Thing" with a probe on it.
class VisibilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::addRenderSystems(eng);
        eng.scenes().addScene("S", [this](engine::Scene& s) {
            auto& cam = s.createObject("Cam");
            cam.transform().setPosition({0, 0, 10});
            cam.addComponent<engine::Camera>();
            auto& t = s.createObject("Thing");
            engine::MeshBuilder b;
            t.addComponent<engine::MeshRenderer>(b.box({0, 0, 0}, {1, 1, 1}).build(),
                                                 std::make_shared<engine::Material>());
            // The probe's log pointer starts null, so it has to be set here, before the first
            // frame can raise a notice.
            t.addComponent<Probe>().log = &log;
        });
        eng.scenes().loadNow(0);
        // Thing is made by the scene's builder, so it can be looked up only after the load.
        thing = eng.find("Thing");
    }
    void moveTo(float x) { thing->transform().setPosition({x, 0, 0}); }

    engine::Engine eng;
    std::vector<std::string> log;
    engine::Object* thing = nullptr;
};

}  // namespace

TEST_F(VisibilityTest, BecomesVisibleOnceThenInvisibleWhenLeavingTheView) {
    eng.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Thing visible"}));
    eng.frame();
    EXPECT_EQ(log.size(), 1u) << "no repeat while it stays in view";
    moveTo(100.0f);
    eng.frame();
    EXPECT_EQ(log.back(), "Thing invisible");
    eng.frame();
    EXPECT_EQ(log.size(), 2u);
    moveTo(0.0f);
    eng.frame();
    EXPECT_EQ(log.back(), "Thing visible");
    EXPECT_TRUE(thing->getComponent<engine::MeshRenderer>()->isVisible());
}

TEST_F(VisibilityTest, PartlyInsideCountsAndBehindTheCameraDoesNot) {
    // The view half-width at z = 0 is 10 · tan(25°) · 16/9 ≈ 8.3; a unit cube at 8.6 still pokes in.
    moveTo(8.6f);
    // The cube spans x 8.1 to 9.1: its centre is outside the view but its left side is not, so the
    // test must use the bounds and not the position.
    eng.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Thing visible"}));
    // The camera at z = 10 looks towards -z, so z = 20 is on its axis but behind it.
    thing->transform().setPosition({0, 0, 20});
    eng.frame();
    EXPECT_EQ(log.back(), "Thing invisible");
}

TEST_F(VisibilityTest, DisablingTheRendererWhileSeenRaisesInvisible) {
    eng.frame();
    auto* r = thing->getComponent<engine::MeshRenderer>();
    // Only the renderer is switched off. The object and its probe stay live, so the probe still
    // hears the notice, unlike with a deactivated object.
    r->setEnabled(false);
    eng.frame();
    EXPECT_EQ(log, (std::vector<std::string>{"Thing visible", "Thing invisible"}));
    r->setEnabled(true);
    eng.frame();
    EXPECT_EQ(log.back(), "Thing visible");
}

TEST_F(VisibilityTest, NoCameraMeansNothingIsSeen) {
    eng.frame();
    // Losing the camera counts as leaving the view: one notice in the next frame, then silence.
    eng.find("Cam")->destroy();
    eng.frame();
    EXPECT_EQ(log.back(), "Thing invisible");
    eng.frame();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(VisibilityTest, DeactivatedObjectHearsNothingAndIsSeenAgainWhenBack) {
    eng.frame();
    thing->setActive(false);
    eng.frame();
    EXPECT_EQ(log.size(), 1u) << "its components are not live, so they hear nothing";
    thing->setActive(true);
    eng.frame();
    EXPECT_EQ(log.back(), "Thing visible");
}

TEST_F(VisibilityTest, ScreenSizeShapesTheView) {
    auto* world = eng.system<engine::RenderWorld>();
    // This spot is just in view at 16:9. In portrait the half-width falls to 10 · tan(25°) ·
    // 720/1280 ≈ 2.6, so the cube is never seen and the log stays empty.
    moveTo(8.6f);
    world->setScreenSize({720, 1280});  // portrait: much narrower
    eng.frame();
    EXPECT_TRUE(log.empty());
    world->setScreenSize({0, 100});  // refused, keeps the portrait size
    EXPECT_EQ(world->screenSize(), glm::ivec2(720, 1280));
}

TEST(Camera, WorldToScreenAndBackAgree) {
    engine::Engine eng;
    engine::addRenderSystems(eng);
    eng.scenes().addScene("S", [](engine::Scene& s) {
        auto& c = s.createObject("Cam");
        c.transform().setPosition({1, 2, 10});
        c.addComponent<engine::Camera>();
    });
    eng.scenes().loadNow(0);
    auto* cam = eng.findFirst<engine::Camera>();
    const glm::ivec2 screen(1280, 720);
    // The point is straight ahead of the camera, so it lands mid-screen at 1280 / 2 and 720 / 2.
    // The z result is the depth in world units, here 10 - 0.
    glm::vec3 centre = cam->worldToScreen({1, 2, 0}, screen);
    EXPECT_NEAR(centre.x, 640.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 360.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    glm::vec3 right = cam->worldToScreen({3, 3, 0}, screen);
    EXPECT_GT(right.x, 640.0f) << "+x is to the right";
    EXPECT_LT(right.y, 360.0f) << "+y is up (smaller pixel rows)";
    glm::vec3 o, d;
    cam->screenRay({right.x, right.y}, screen, o, d);
    // Walks the ray to the plane z = 0, where o.z + t * d.z = 0 gives t = -o.z / d.z; from z = 10
    // with d.z = -1 that is t = 10. It needs d.z other than 0, which holds for a ray aimed at a
    // point on that plane.
    const glm::vec3 hit = o + d * (-o.z / d.z);
    EXPECT_NEAR(hit.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.y, 3.0f, 1e-3f);
}
