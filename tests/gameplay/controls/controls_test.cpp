// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/character/character_motor.h"
#include "engine/core/template_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/controls/button_controller.h"
#include "gameplay/controls/controls_canvas.h"
#include "gameplay/level_flow/level_manager.h"
#include "tests/gameplay/spirit_fixture.h"
#include "toolkit/ui/base_ui_menu.h"
#include "toolkit/ui/canvas_manager.h"

using namespace gameplay;
using gameplay_test::LevelFixture;

namespace {

// Drives the game's buttons in three ways, by pointer presses, by keys and pad buttons, and by
// Tutorial events, then checks what reaches the hero's motor, the spirit and the level controller.
// A test calls build first, since it fills the pointers the helpers and checks use. Tests that
// build more than once clear the event listeners in between. Button pictures are told apart by
// alpha: 50/255 at rest, 150/255 while pressed and 1 while pulsing.
struct Controls : LevelFixture {
    ButtonController* bc = nullptr;
    engine::CharacterMotor* motor = nullptr;
    LevelManager* lm = nullptr;
    Spirits* spirit = nullptr;

    /// A level at `frontier` with the controls, and (unless `withHero` is false) a level
    /// controller that knows a hero standing on a floor.
    void build(int frontier, bool withHero = true) {
        loadLevel(frontier);
        if (withHero) {
            // The floor is 1 high around y = -0.5, so its top is at 0, and it gives the jump test
            // something to jump from.
            wall({0, -0.5f, 0}, {40, 1});
            engine::Object& hero = scene().createObject("Hero");
            hero.setTag("Player");
            hero.setLayer(gameplay::Layers::Player);
            motor = &hero.addComponent<engine::CharacterMotor>();
            lm = &scene().createObject("LevelRoot").addComponent<LevelManager>();
            lm->myCharacter = motor;
        }
        spirit = buildSpirit(scene(), nullptr).getComponent<Spirits>();
        bc = buildControls(scene()).getComponent<ButtonController>();
        // The controls set themselves up in this frame. Without a hero, motor and lm are still
        // null here in a fresh fixture, so such tests must not use them.
        e.frame();
    }
    engine::Object& obj(const char* name) {
        engine::Object* o = e.find(name);
        // ASSERT_NE needs a function that returns void, so EXPECT_NE names the missing object
        // instead. The name must exist, as the result is dereferenced next.
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // An empty text from press means it was accepted. Down alone holds the button, up alone lets
    // it go, and both together make a tap.
    void press(const char* name, bool down, bool up) { ASSERT_EQ(ui->press(obj(name), down, up), ""); }
    static float alpha(const engine::WeakRef<engine::Image>& img) { return img->color().a; }
    // A pulse is a tween on the picture's object, so this count is 1 while it pulses and 0 when it
    // does not. It would also show a second pulse stacked on the first.
    int pulses(const engine::WeakRef<engine::Image>& img) const {
        return engine::TweenManager::current()->count(img->object());
    }
    void tutorial(int id) {
        // The cast fixes the type stored in the event, because any_cast gives a value back only as
        // the exact type put in.
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::Tutorial, nullptr, std::int32_t(id));
    }
};

TEST_F(Controls, FirstFrameShowsWhatTheFrontierAllowsAndPulsesLeftRightOnLevelOne) {
    struct Case {
        int frontier;
        bool shoot, hand, pulse;
    };
    // The steps lie at 3 for shoot and 42 for hand: level 1 shows neither and pulses left and
    // right, 3 adds shoot, and 42 has both.
    for (const Case c :
         {Case{1, false, false, true}, Case{3, true, false, false}, Case{42, true, true, false}}) {
        build(c.frontier);
        EXPECT_EQ(bc->shootButton->activeSelf(), c.shoot) << c.frontier;
        EXPECT_EQ(bc->handButton->activeSelf(), c.hand) << c.frontier;
        EXPECT_EQ(bc->isLeftFx && bc->isRightFx, c.pulse) << c.frontier;
        EXPECT_EQ(pulses(bc->iconLeft), c.pulse ? 1 : 0) << c.frontier;
        EXPECT_FLOAT_EQ(alpha(bc->iconLeft), c.pulse ? 1.0f : 50.0f / 255.0f) << c.frontier;
        // Drops this round's listeners before the next build, so that later events go to the new
        // controls alone.
        toolkit::EventDispatcher::ClearAllListener();
    }
}

TEST_F(Controls, PulsesStopOnceThePlayerHasDoneWhatTheyAsk) {
    build(1);  // left and right pulse from the first frame of level 1
    // Held, not tapped: the tutorial events below arrive while the button is still down.
    press("rightButton", true, false);
    EXPECT_EQ(pulses(bc->iconRight), 0);
    EXPECT_EQ(pulses(bc->iconLeft), 0) << "moving either way is what the pair asks";
    EXPECT_FLOAT_EQ(alpha(bc->iconLeft), 50.0f / 255.0f);
    // A stopped pulse must also give back the normal size, not leave the picture at whatever scale
    // it had reached.
    EXPECT_EQ(bc->iconLeft->object().transform().localScale(), glm::vec3(1.0f));
    // The level's tutorial zones ask for left and right again while he runs right, and later.
    tutorial(ButtonController::TutLeft);
    tutorial(ButtonController::TutRight);
    EXPECT_EQ(pulses(bc->iconRight), 0) << "no pulse for what is held";
    EXPECT_EQ(pulses(bc->iconLeft), 0);
    EXPECT_FLOAT_EQ(alpha(bc->iconRight), 150.0f / 255.0f) << "still shown pressed";
    press("rightButton", false, true);
    tutorial(ButtonController::TutRight);
    EXPECT_EQ(pulses(bc->iconRight), 0) << "done once is done for the level";

    // A pulse asked for twice runs on; a press ends it, and it is not asked again.
    tutorial(ButtonController::TutJump);
    // Lets the scale move away from where the pulse begins, so that a restart by the second
    // request would change the number compared below.
    e.run(0.2);
    const float grown = bc->iconJump->object().transform().localScale().x;
    tutorial(ButtonController::TutJump);
    EXPECT_EQ(pulses(bc->iconJump), 1);
    EXPECT_EQ(bc->iconJump->object().transform().localScale().x, grown) << "not restarted";
    press("jumpButton", true, true);
    EXPECT_EQ(pulses(bc->iconJump), 0);
    tutorial(ButtonController::TutJump);
    EXPECT_EQ(pulses(bc->iconJump), 0);

    // Held when asked for: already done.
    toolkit::EventDispatcher::ClearAllListener();
    // A fresh level is needed because a finished action stays finished for the level. Here shoot
    // is pressed before it is ever asked for.
    build(3);
    press("shootButton", true, false);
    tutorial(ButtonController::TutShoot);
    EXPECT_EQ(pulses(bc->iconShoot), 0);
    EXPECT_FALSE(bc->handtutorial->activeSelf());
    press("shootButton", false, true);
}

TEST_F(Controls, TheLastDirectionHeldSteersAndPicturesFollowPresses) {
    build(3);
    press("leftButton", true, false);
    EXPECT_EQ(motor->movementInput(), glm::vec2(-1, 0));
    EXPECT_FLOAT_EQ(alpha(bc->iconLeft), 150.0f / 255.0f);
    EXPECT_FLOAT_EQ(bc->iconLeft1->iconColor.a, 150.0f / 255.0f) << "the glyph follows its picture";
    press("rightButton", true, false);
    EXPECT_EQ(motor->movementInput(), glm::vec2(1, 0));
    press("rightButton", false, true);
    EXPECT_EQ(motor->movementInput(), glm::vec2(-1, 0)) << "left is still held";
    // Now the releases come in the other order: the button pressed first is let go first, and the
    // later one must keep steering.
    press("rightButton", true, false);
    press("leftButton", false, true);
    EXPECT_EQ(motor->movementInput(), glm::vec2(1, 0)) << "right is still held";
    EXPECT_FLOAT_EQ(alpha(bc->iconLeft), 50.0f / 255.0f);
    press("rightButton", false, true);
    EXPECT_EQ(bc->Direction(), glm::vec2(0, 0)) << "both let go";

    press("jumpButton", true, false);
    // The jump is counted by the motor as the game runs, not at the press, so some time has to
    // pass.
    e.run(0.1);
    EXPECT_EQ(motor->jumpCount(), 1);
    press("jumpButton", false, true);

    // Keyboard and gamepad reach the same handlers.
    auto* in = e.system<engine::Input>();
    in->keyDown("Left");
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(-1, 0));
    in->keyUp("Left");
    // The key release and the pad press fall in the same frame, and both must take effect: the
    // hero stops and the spirit shoots.
    in->buttonDown("X");  // shoot on the pad
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0));
    EXPECT_TRUE(spirit->IsShoot());
    in->buttonUp("X");
    e.frame();
    EXPECT_FALSE(spirit->IsShoot());
    in->keyDown("K");  // hand: its button is hidden below level 42
    e.frame();
    EXPECT_FALSE(lm->pullBox);
    in->keyUp("K");
}

TEST_F(Controls, KeysAndPadSteerFromWhatIsHeldWhateverTheOrderWithinAFrame) {
    // Each step is a set of key changes ("+Left" down, "-Left" up) fed before one frame.
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> steps;
        // The x of the movement expected after the last step: -1 left, 1 right, 0 standing.
        float direction;
    } cases[] = {
        {"right let go as left goes down", {{"+Right"}, {"-Right", "+Left"}}, -1},
        {"left let go as right goes down", {{"+Left"}, {"-Left", "+Right"}}, 1},
        {"the later press wins", {{"+Left"}, {"+Right"}}, 1},
        {"back to the one still held", {{"+Left"}, {"+Right"}, {"-Right"}}, -1},
        {"back to the one still held, other way", {{"+Right"}, {"+Left"}, {"-Left"}}, 1},
        {"both let go", {{"+Left"}, {"+Right"}, {"-Left", "-Right"}}, 0},
        {"the pad's stick swapping sides", {{"+PadDPadRight"}, {"-PadDPadRight", "+PadDPadLeft"}}, -1},
        {"keyboard and pad together", {{"+Left"}, {"+PadDPadRight"}, {"-PadDPadRight"}}, -1},
    };
    for (const Case& c : cases) {
        // Each case starts with new controls, so no held direction or press order is carried over
        // from the case before.
        build(3);
        auto* in = e.system<engine::Input>();
        for (const auto& step : c.steps) {
            // The sign chooses between down and up, and k + 1 skips it: "-Right" becomes
            // keyUp("Right"). Pad buttons go the same way under names that begin with "Pad".
            for (const char* k : step) (k[0] == '+') ? in->keyDown(k + 1) : in->keyUp(k + 1);
            // One frame per step, so changes listed together reach the controls together. For
            // "-Right", "+Left" the hero must end up going left and not stop.
            e.frame();
        }
        EXPECT_EQ(motor->movementInput(), glm::vec2(c.direction, 0)) << c.what;
        // Letting everything go checks that no direction sticks, whichever mix of keys and pad the
        // case used.
        in->releaseAll();
        e.frame();
        EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0)) << c.what;
        toolkit::EventDispatcher::ClearAllListener();
    }
}

TEST_F(Controls, ADirectionHeldWhileTheGameStoodStillWalksWhenItGoesOn) {
    build(3);
    auto* in = e.system<engine::Input>();
    e.time().setTimeScale(0.0f);  // paused
    // The key goes down once, during the pause, and no new press follows when time runs again. The
    // direction must therefore come from what is held, not from the moment of pressing.
    in->keyDown("Right");
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0));
    e.time().setTimeScale(1.0f);
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(1, 0));
    in->keyUp("Right");
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0));
}

TEST_F(Controls, ShootTutorialShowsTheButtonAndPointerBelowLevelThree) {
    // At level 2 the shoot button is still hidden, so the tutorial event has to show it as well as
    // make it pulse.
    build(2);
    ASSERT_FALSE(bc->shootButton->activeSelf());
    tutorial(ButtonController::TutShoot);
    EXPECT_TRUE(bc->shootButton->activeSelf());
    EXPECT_TRUE(bc->handtutorial->activeSelf());
    EXPECT_EQ(pulses(bc->iconShoot), 1);
    // A delay other than 0, so that the press can be seen to clear it.
    spirit->timeDelayShoot = 0.15f;
    press("shootButton", true, false);
    EXPECT_FALSE(bc->handtutorial->activeSelf());
    EXPECT_EQ(pulses(bc->iconShoot), 0);
    EXPECT_EQ(bc->iconShoot->object().transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(bc->isShootFx);
    EXPECT_TRUE(spirit->IsShoot());
    EXPECT_EQ(spirit->timeDelayShoot, 0.0f) << "the first shot leaves at once";
    press("shootButton", false, true);
    EXPECT_FALSE(spirit->IsShoot());
    EXPECT_EQ(spirit->timeDelayShoot, 0.0f);
}

TEST_F(Controls, HandTutorialTwiceIsOnePulseAndFiveStopsIt) {
    build(3);
    // The second request must not add a tween to the running one. At level 3 the hand button is
    // hidden, so the first request also has to show it.
    tutorial(ButtonController::TutHand);
    tutorial(ButtonController::TutHand);
    EXPECT_TRUE(bc->handButton->activeSelf());
    EXPECT_EQ(pulses(bc->iconHand), 1);
    e.run(0.2);
    // A scale above the starting size shows that the pulse is moving and not merely registered.
    EXPECT_GT(bc->iconHand->object().transform().localScale().x, ButtonController::kPulseFrom);
    tutorial(ButtonController::TutHandOff);
    EXPECT_FALSE(bc->isHandFx);
    EXPECT_EQ(pulses(bc->iconHand), 0);
    EXPECT_EQ(bc->iconHand->object().transform().localScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(alpha(bc->iconHand), 50.0f / 255.0f);
    tutorial(99);  // unknown ids change nothing
    tutorial(ButtonController::TutHand);
    press("handButton", true, false);
    EXPECT_TRUE(lm->pullBox);
    EXPECT_FALSE(bc->isHandFx) << "the first press ends the hand highlight";
    press("handButton", false, true);
    EXPECT_FALSE(lm->pullBox);
}

TEST_F(Controls, WithoutAHeroOnlyThePicturesChange) {
    // No hero and no level controller are made, so a press has nothing to steer and must still be
    // handled.
    build(3, false);
    press("jumpButton", true, false);
    press("leftButton", true, false);
    EXPECT_FLOAT_EQ(alpha(bc->iconJump), 150.0f / 255.0f);
    // The direction is kept by the controls themselves, so it can be read without a motor.
    EXPECT_EQ(bc->Direction(), glm::vec2(-1, 0));
    press("leftButton", false, true);
    press("jumpButton", false, true);
    // A hidden button refuses the press and returns a reason instead of an empty text.
    EXPECT_NE(ui->press(*bc->handButton.get()), "") << "hidden below level 42";
    // Guards against a lookup that creates the controller when it finds none.
    EXPECT_EQ(e.findFirst<LevelManager>(), nullptr) << "no bare level controller was made";
}

TEST_F(Controls, HideWhileAGamepadIsUsedReleasingWhatThePointerHeld) {
    build(3);
    auto* in = e.system<engine::Input>();
    press("rightButton", true, false);
    in->noteDevice(engine::Input::Device::Gamepad);
    e.frame();
    EXPECT_FALSE(obj("ControlsCanvas").transform().find("ButtonsPanel")->object().activeSelf());
    // The button disappears while it is held and can get no release of its own, so hiding the
    // panel has to end the hold or the hero would run on.
    EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0));
    in->buttonDown("DPadRight");  // the pad still steers
    e.frame();
    EXPECT_EQ(motor->movementInput(), glm::vec2(1, 0));
    in->buttonUp("DPadRight");
    in->noteDevice(engine::Input::Device::Touch);
    e.frame();
    EXPECT_TRUE(obj("ButtonsPanel").activeSelf());
}

TEST_F(Controls, ArrowsSteerTheHeroExceptInPopupsAndTheFocusComesBackAfterTheLevel) {
    // The canvas manager keeps state beyond a single test, so it is reset here and again at the
    // end.
    toolkit::CanvasManager::ResetForTests();
    // The key is the two arguments of Init below joined together: "UI/" and "Popup/TestPopup".
    engine::TemplateRegistry::instance().add(
        "UI/Popup/TestPopup", [](engine::Scene& s, engine::Object* parent) -> engine::Object& {
            engine::Object& o = s.createObject("TestPopup", parent);
            o.addComponent<engine::RectTransform>().stretch();
            o.addComponent<toolkit::BaseUIMenu>()._UILayer = toolkit::eUILayer::Popup;
            return o;
        });
    build(3);
    // Added after build, which loads the level, so that the canvas belongs to the level's scene.
    scene().createObject("Canvas").addComponent<toolkit::CanvasManager>();
    e.frame();
    // With no popup open the arrows belong to the hero, so the menus must not move their focus
    // with them.
    EXPECT_FALSE(ui->navigation);
    ASSERT_NE(toolkit::CanvasManager::Init("UI/", "Popup/TestPopup"), nullptr);
    auto* in = e.system<engine::Input>();
    in->keyDown("Right");
    e.frame();
    EXPECT_TRUE(ui->navigation) << "the popup takes the arrows";
    EXPECT_EQ(motor->movementInput(), glm::vec2(0, 0));
    in->keyUp("Right");
    e.frame();
    // Loading another scene takes the controls away. They must hand menu navigation back, or the
    // arrows would do nothing in the menus.
    e.scenes().loadNow(0);  // leaving the level
    EXPECT_TRUE(ui->navigation);
    toolkit::CanvasManager::ResetForTests();
}

}  // namespace
