// SPDX-License-Identifier: MIT
#include "adapters/haptics/sdl_haptics.h"

#if SQ_HAVE_SDL_HAPTICS
#include <SDL.h>
#endif

namespace adapters {

#if SQ_HAVE_SDL_HAPTICS

namespace {
// Plays haptics by rumbling one SDL game controller; a build without SDL haptics gets versions
// that do nothing. step() updates controller_ in the Input phase, and supported() and play() rely
// on what it found, so no pad is seen before the first such step.
SDL_GameController* pad(void* p) {
    return static_cast<SDL_GameController*>(p);
}
// Scales a strength to SDL's 16-bit range, with clamping: 0.5 gives 32767, and 1.0 or more gives
// 65535.
Uint16 motor(float strength) {
    if (strength <= 0.0f) return 0;
    if (strength >= 1.0f) return 0xFFFF;
    return static_cast<Uint16>(strength * 65535.0f);
}
}  // namespace

SdlHaptics::~SdlHaptics() {
    // Once the subsystem has quit, the pointer is no longer valid and must not be closed again.
    if (controller_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_GameControllerClose(pad(controller_));
}

bool SdlHaptics::available() {
    return SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
}

void SdlHaptics::refresh() {
    if (!available()) {
        controller_ = nullptr;  // the subsystem went down and closed it
        return;
    }
    // After an unplugged pad is closed, the search below runs in the same call, so another pad can
    // take over at once.
    if (controller_ && !SDL_GameControllerGetAttached(pad(controller_))) {
        SDL_GameControllerClose(pad(controller_));
        controller_ = nullptr;
    }
    if (controller_) return;
    const int n = SDL_NumJoysticks();
    for (int i = 0; i < n && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
}

bool SdlHaptics::supported() const {
    return controller_ != nullptr;
}

void SdlHaptics::play(HapticKind kind) {
    if (!controller_) return;
    Rumble r = rumbleFor(kind);
    // A kind outside the table has a zero duration and stops here.
    if (r.milliseconds == 0) return;
    SDL_GameControllerRumble(pad(controller_), motor(r.low), motor(r.high), r.milliseconds);
}

void SdlHaptics::step(Phase phase, engine::Engine&) {
    if (phase == Phase::Input) refresh();
}

#else

SdlHaptics::~SdlHaptics() = default;
bool SdlHaptics::available() {
    return false;
}
void SdlHaptics::refresh() {}
bool SdlHaptics::supported() const {
    return false;
}
void SdlHaptics::play(HapticKind) {}
void SdlHaptics::step(Phase, engine::Engine&) {}

#endif

}  // namespace adapters
