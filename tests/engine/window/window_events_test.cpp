// SPDX-License-Identifier: MIT
// The window's event pump, fed synthetic SDL events (no window is opened).
#include "engine/window/window_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_world.h"
#include "engine/window/focus_pause.h"

namespace {

// Passes hand-made SDL events straight to the event handler and checks what comes out in key and
// action state, the pointer queue and the time scale. The helpers start from a zeroed event and
// fill in only the fields a test needs, so the handler has to manage with the rest at zero. The
// virtual gamepad test differs: it goes through SDL's own queue, which is pumped as the engine
// steps a frame. The focus pause is also tested alone, on a bare time object.
class WindowEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        input = &eng.addSystem<engine::Input>();
        engine::addRenderSystems(eng);
        events = &eng.addSystem<engine::WindowEvents>(nullptr);
    }
    // Only the keycode is filled in and the scancode stays zero, so key names have to come from
    // `keysym.sym`.
    void key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        events->handle(e, eng);
    }
    void window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        events->handle(e, eng);
    }
    // No controller has been opened and the `which` field stays zero, so the handler must take
    // button events without looking up a known pad.
    void pad(SDL_GameControllerButton b, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = b;
        events->handle(e, eng);
    }
    // SDL axis values are 16-bit, -32768 to 32767; a larger `value` would not survive the cast.
    void stick(int axis, int value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = static_cast<Sint16>(value);
        events->handle(e, eng);
    }
    engine::Engine eng;
    engine::Input* input = nullptr;
    engine::WindowEvents* events = nullptr;
};

}  // namespace

TEST_F(WindowEventsTest, KeysArriveByTheirGameNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    // SDL keycodes for letters are lower case, while the game names are upper case.
    const Case cases[] = {{SDLK_LEFT, "Left"},     {SDLK_RIGHT, "Right"}, {SDLK_UP, "Up"},
                          {SDLK_DOWN, "Down"},     {SDLK_SPACE, "Space"}, {SDLK_ESCAPE, "Escape"},
                          {SDLK_RETURN, "Return"}, {SDLK_j, "J"},         {SDLK_z, "Z"}};
    for (const Case& c : cases) {
        key(c.key, true);
        EXPECT_TRUE(input->key(c.name)) << c.name;
        key(c.key, false);
        EXPECT_FALSE(input->key(c.name)) << c.name;
    }
    key(SDLK_SPACE, true);
    // Ends the frame of the first press; without it `keyPressed` could still be true from that
    // press and the repeat check would prove nothing.
    eng.frame();
    key(SDLK_SPACE, true, /*repeat=*/true);
    EXPECT_FALSE(input->keyPressed("Space")) << "auto-repeat is not a new press";
    EXPECT_TRUE(input->action(engine::Action::Jump));
}

TEST_F(WindowEventsTest, GamepadButtonsAndStickFeedTheDpad) {
    pad(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(input->key("PadA"));
    EXPECT_TRUE(input->action(engine::Action::Jump));
    EXPECT_EQ(input->lastDevice(), engine::Input::Device::Gamepad);
    pad(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(input->key("PadA"));

    // Negative x is left. -30000 is well past the dead zone, and the drop to -2000 must release
    // the direction although the stick never reports exactly 0.
    stick(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    EXPECT_TRUE(input->action(engine::Action::Left));
    stick(SDL_CONTROLLER_AXIS_LEFTX, -2000);  // back inside the dead zone
    EXPECT_FALSE(input->action(engine::Action::Left));
    stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_TRUE(input->action(engine::Action::Right));
    // SDL's stick y axis grows downwards, so a positive value means Down.
    stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_TRUE(input->action(engine::Action::Down));
}

TEST_F(WindowEventsTest, FocusLossFreezesGameTimeAndReleasesKeys) {
    // Starts true so that false after the focus loss proves the callback ran.
    bool heard = true;
    events->onFocusChange([&](bool focused) { heard = focused; });
    // A scale other than 1 shows that the earlier value comes back, not a default.
    eng.time().setTimeScale(0.8f);
    key(SDLK_RIGHT, true);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FLOAT_EQ(eng.time().timeScale(), 0.0f);
    EXPECT_FALSE(input->key("Right")) << "a key let go while away must not stay held";
    EXPECT_FALSE(heard);
    // If the second loss saved the current scale, it would save the freeze's own 0 and the game
    // would stay stopped after focus returns.
    window(SDL_WINDOWEVENT_FOCUS_LOST);  // twice: still restores the original scale
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FLOAT_EQ(eng.time().timeScale(), 0.8f);
    EXPECT_TRUE(heard);
}

TEST(FocusPause, KeepsAPauseMadeWhileAwayAndCanBeSwitchedOff) {
    engine::Time time;
    engine::FocusPause fp;
    time.setTimeScale(1.0f);
    // Saves the scale of 1 and sets 0. On return the saved value is put back only if the scale is
    // still 0, so a 0 set by someone else meanwhile cannot be told from the freeze.
    fp.focusLost(time);
    time.setTimeScale(0.0f);  // e.g. a pause menu opened meanwhile sets 0 itself
    fp.focusGained(time);
    EXPECT_FLOAT_EQ(time.timeScale(), 1.0f) << "0 while away is the freeze itself: restored";

    fp.focusLost(time);
    time.setTimeScale(0.5f);  // someone chose a new speed while away
    fp.focusGained(time);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.5f) << "a scale set while away is kept";

    engine::FocusPause off;
    off.enabled = false;
    // When disabled, losing focus leaves the scale at 0.5 and no pause is recorded, so there is
    // nothing to restore later.
    off.focusLost(time);
    EXPECT_FLOAT_EQ(time.timeScale(), 0.5f);
    EXPECT_FALSE(off.pausing());
}

TEST_F(WindowEventsTest, PointerEventsQueueForTheUi) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.x = 100, e.button.y = 50, e.button.button = SDL_BUTTON_LEFT;
    events->handle(e, eng);
    // The same event is reused, so the release carries the position and button of the press.
    e.type = SDL_MOUSEBUTTONUP;
    events->handle(e, eng);
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, 0 to 1, unlike the mouse's pixels.
    // Finger id 3 comes out as pointer 4.
    f.tfinger.fingerId = 3, f.tfinger.x = 0.5f, f.tfinger.y = 0.25f;
    events->handle(f, eng);
    // Events come out in order of arrival, and taking them empties the queue, as the second take
    // at the end shows.
    auto list = events->pointer().take();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].type, engine::PointerEvents::Event::Type::Down);
    EXPECT_EQ(list[0].position, glm::vec2(100, 50));
    EXPECT_EQ(list[1].type, engine::PointerEvents::Event::Type::Up);
    EXPECT_EQ(list[2].pointer, 4) << "touches count from 1";
    EXPECT_EQ(input->lastDevice(), engine::Input::Device::Touch);
    EXPECT_TRUE(events->pointer().take().empty());
}

TEST_F(WindowEventsTest, GamepadsPlugInAndOutWhileRunning) {
    // SDL's virtual joystick stands in for a real pad.
    const int index =
        SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    // SDL can be built without virtual joysticks, so a failed attach skips the test instead of
    // failing it.
    if (index < 0) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
    eng.frame();  // the pump sees the device arrive and opens it
    EXPECT_EQ(events->gamepadCount(), 1);
    // The device index is turned into an instance id first. SDL finds a joystick by instance id
    // only once it is opened, so a non-null result also shows that the pump opened it.
    SDL_Joystick* js = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(js, nullptr);
    SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_X, 1);
    eng.frame();
    EXPECT_TRUE(input->action(engine::Action::Shoot));
    // Detached with the button still down; the next frame has to handle the removal and clear the
    // held action.
    SDL_JoystickDetachVirtual(index);
    eng.frame();
    EXPECT_EQ(events->gamepadCount(), 0);
    EXPECT_FALSE(input->action(engine::Action::Shoot)) << "a pad pulled out lets go of its buttons";
}
