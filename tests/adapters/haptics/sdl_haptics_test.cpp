// SPDX-License-Identifier: MIT
#include "adapters/haptics/sdl_haptics.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

#if SQ_HAVE_SDL
#include <SDL.h>

#include <utility>
#include <vector>

namespace {

// Checks that SdlHaptics notices a game pad coming and going and turns haptic kinds into rumble
// strengths. SDL calls recordRumble in place of a motor, which appends each pair of strengths to
// this vector for the test to read after play(). After a pad is attached or detached, the test
// runs an Input step before it asks supported() again.
std::vector<std::pair<Uint16, Uint16>> rumbles;

// Returning 0 tells SDL that the rumble succeeded.
int recordRumble(void*, Uint16 low, Uint16 high) {
    rumbles.emplace_back(low, high);
    return 0;
}

}  // namespace

// A virtual game controller stands in for a real pad: it reports the rumble it is asked for.
TEST(SdlHaptics, RumblesTheFirstPadWhileOneIsConnected) {
    EXPECT_FALSE(adapters::SdlHaptics::available());
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    ASSERT_TRUE(adapters::SdlHaptics::available());
    // A real pad may come first and take the rumble instead of the virtual one, so the exact
    // checks run only when none was connected at the start.
    const bool realPads = SDL_NumJoysticks() > 0;
    engine::Engine e;
    {
        // The inner scope destroys haptics before the SDL subsystem is shut down below.
        adapters::SdlHaptics haptics;
        haptics.step(engine::EngineSystem::Phase::Input, e);
        if (!realPads) {
            EXPECT_FALSE(haptics.supported());
            haptics.play(adapters::HapticKind::Selection);  // no pad: dropped
        }

        SDL_VirtualJoystickDesc desc{};
        // SDL refuses a description whose version field is not set to this value.
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.Rumble = recordRumble;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        haptics.step(engine::EngineSystem::Phase::Input, e);
        ASSERT_TRUE(haptics.supported());
        if (!realPads) {
            rumbles.clear();
            haptics.play(adapters::HapticKind::Selection);
            haptics.play(adapters::HapticKind::HeavyImpact);
            ASSERT_EQ(rumbles.size(), 2u);
            const adapters::Rumble tick = adapters::Haptics::rumbleFor(adapters::HapticKind::Selection);
            // A strength from 0 to 1 is scaled to 16 bits and the cast drops the fraction: 0.5
            // would give 32767.
            EXPECT_EQ(rumbles[0].first, static_cast<Uint16>(tick.low * 65535.0f));
            EXPECT_EQ(rumbles[0].second, static_cast<Uint16>(tick.high * 65535.0f));
            EXPECT_GT(rumbles[1].first, rumbles[0].first);

            SDL_JoystickDetachVirtual(index);
            haptics.step(engine::EngineSystem::Phase::Input, e);
            EXPECT_FALSE(haptics.supported());
        } else {
            SDL_JoystickDetachVirtual(index);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    EXPECT_FALSE(adapters::SdlHaptics::available());
}

#endif
