// SPDX-License-Identifier: MIT
// What the input system tells the screens: this frame's press of a kind, and hint prompts.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

// Checks two services of the input object: replacing action names in braces with the control bound
// for the latest device, and telling which key or pad button went down this frame. The tests feed
// it by direct calls.
TEST(Input, HintsNameTheControlOfTheDeviceUsedLast) {
    engine::Input in;
    const char* hint = "Tap {jump} to hop, {shoot} to fire, {nothing} stays";
    EXPECT_EQ(in.fillPrompts(hint), "Tap [Space] to hop, [J] to fire, {nothing} stays");
    in.noteDevice(engine::Input::Device::Gamepad);
    EXPECT_EQ(in.fillPrompts(hint), "Tap [A] to hop, [X] to fire, {nothing} stays");
    in.clearBindings(engine::Action::Jump);
    in.bind(engine::Action::Jump, "PadDPadUp");
    EXPECT_EQ(in.fillPrompts("{jump}"), "[D-pad Up]");
    // An opening brace without its closing one is left as plain text.
    EXPECT_EQ(in.fillPrompts("no hint { here"), "no hint { here");
}

TEST(Input, APressOfTheFrameIsReadByItsKind) {
    engine::Input in;
    engine::Engine e;
    in.keyDown("K");
    in.keyDown("PadY");
    EXPECT_EQ(in.pressedKey(false), "K");
    EXPECT_EQ(in.pressedKey(true), "PadY");
    // EndFrame drops the presses, so they must be read before it.
    in.step(engine::EngineSystem::Phase::EndFrame, e);
    EXPECT_EQ(in.pressedKey(false), "") << "only this frame's presses";
}
