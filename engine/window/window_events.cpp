// SPDX-License-Identifier: MIT
#include "engine/window/window_events.h"

#include <SDL.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_world.h"
#include "engine/window/window.h"

namespace engine {

namespace {
// Drains SDL's event queue in the input phase and routes the events it knows. Keys and pad buttons
// go to Input as named presses, mouse and touch go into the pointer queue in drawable pixels, and
// focus changes reach Input, the pause logic and the listeners. The left stick becomes d-pad
// presses by remembering which directions are held. Input is looked up for each event and may be
// absent; pointer, pad and focus tracking still run then.
const char* padButtonName(int b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A:
            return "A";
        case SDL_CONTROLLER_BUTTON_B:
            return "B";
        case SDL_CONTROLLER_BUTTON_X:
            return "X";
        case SDL_CONTROLLER_BUTTON_Y:
            return "Y";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return "Guide";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "RightStick";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "DPadRight";
        default:
            return nullptr;
    }
}
// SDL stick axes run from -32768 to 32767, so a push counts beyond roughly 43% of the travel;
// exactly 14000 is still at rest.
constexpr int kStickDeadZone = 14000;
}  // namespace

WindowEvents::WindowEvents(std::shared_ptr<Window> window) : window_(std::move(window)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::warning(std::string("no gamepad support: ") + SDL_GetError());
    // Disabled event types are discarded before they reach the queue, so file drops are not seen
    // by the pump.
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
}

WindowEvents::~WindowEvents() {
    // Pads have to be closed while the controller subsystem is still up, hence before the quit
    // below.
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    pads_.clear();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void WindowEvents::setFocus(bool focused, Engine& engine) {
    // Without this, a repeated report of the same state would notify the listeners twice.
    if (focused == focused_) return;
    focused_ = focused;
    if (auto* in = engine.system<Input>()) {
        in->setFocused(focused);
        if (!focused) in->releaseAll();  // keys released while away never send their key-up
    }
    if (focused)
        focus_.focusGained(engine.time());
    else
        focus_.focusLost(engine.time());
    // The flag gates only the listeners: Input has already been told, and focusGained or focusLost
    // is called either way.
    if (focus_.enabled)
        for (auto& l : focusListeners_) l(focused);
}

void WindowEvents::stickToDpad(Input& in, int axis, int value) {
    // Axis 0 (x) drives left/right, axis 1 (y, down positive) up/down, like the d-pad.
    const int neg = axis == 0 ? 0 : 2, pos = neg + 1;
    // Slots 0 and 1 belong to x, 2 and 3 to y, in the same order as stickDir_: axis 1 at -20000
    // sets slot 2, DPadUp.
    const char* names[4] = {"DPadLeft", "DPadRight", "DPadUp", "DPadDown"};
    bool wantNeg = value<-kStickDeadZone, wantPos = value> kStickDeadZone;
    for (int i : {neg, pos}) {
        bool want = i == neg ? wantNeg : wantPos;
        // Axis events stream in while the stick moves, so only a change of state is sent on. The
        // negative side goes first: a jump on x from -20000 to 20000 releases DPadLeft, then
        // presses DPadRight.
        if (want != stickDir_[i]) {
            stickDir_[i] = want;
            if (want)
                in.buttonDown(names[i]);
            else
                in.buttonUp(names[i]);
        }
    }
}

void WindowEvents::handle(const SDL_Event& e, Engine& engine) {
    auto* in = engine.system<Input>();
    // SDL gives mouse positions in window units. With a 1280x720 window and a 2560x1440 drawable
    // the scale is 2, so a click at (100, 50) is queued as (200, 100). A zero window size falls
    // back to 1 to avoid dividing by zero.
    const glm::vec2 scale = [&] {
        glm::ivec2 ws = window_ ? window_->windowSize() : glm::ivec2(1),
                   ds = window_ ? window_->drawableSize() : glm::ivec2(1);
        return ws.x > 0 && ws.y > 0 ? glm::vec2(ds) / glm::vec2(ws) : glm::vec2(1.0f);
    }();
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                setFocus(false, engine);
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                setFocus(true, engine);
            else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && window_)
                if (auto* w = engine.system<RenderWorld>()) w->setScreenSize(window_->drawableSize());
            if (e.window.event == SDL_WINDOWEVENT_ENTER) pointer_.mouseInside = true;
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.mouseInside = false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is dropped, so Input gets one keyDown per physical press.
            if (e.key.repeat) break;
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && window_) {
                window_->toggleFullscreen();
                break;
            }
            if (!in) break;
            std::string name = SDL_GetKeyName(e.key.keysym.sym);
            // SDL returns an empty name for keys it has no name for; those can't be told apart by
            // name.
            if (name.empty()) break;
            in->noteDevice(Input::Device::KeyboardMouse);
            if (e.type == SDL_KEYDOWN)
                in->keyDown(name);
            else
                in->keyUp(name);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the touch events carry it
            if (in) in->noteDevice(Input::Device::KeyboardMouse);
            pointer_.push({e.type == SDL_MOUSEBUTTONDOWN ? PointerEvents::Event::Type::Down
                                                         : PointerEvents::Event::Type::Up,
                           0,
                           glm::vec2(e.button.x, e.button.y) * scale,
                           e.button.button,
                           {}});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            pointer_.push(
                {PointerEvents::Event::Type::Move, 0, glm::vec2(e.motion.x, e.motion.y) * scale, 0, {}});
            break;
        case SDL_MOUSEWHEEL:
            // push copies the event's position into pointer_.position, so the wheel event carries
            // the last known one; a zero here would move the pointer to the corner.
            pointer_.push({PointerEvents::Event::Type::Wheel, 0, pointer_.position, 0,
                           glm::vec2(e.wheel.x, e.wheel.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (in) in->noteDevice(Input::Device::Touch);
            // Finger coordinates are normalised to 0..1 across the window, so they are multiplied
            // by the whole drawable size, not by scale: x 0.5 on a 2560-pixel drawable gives 1280.
            glm::vec2 ds = window_ ? glm::vec2(window_->drawableSize()) : glm::vec2(1.0f);
            auto type = e.type == SDL_FINGERDOWN ? PointerEvents::Event::Type::Down
                        : e.type == SDL_FINGERUP ? PointerEvents::Event::Type::Up
                                                 : PointerEvents::Event::Type::Move;
            // The masked id plus 1 lies in 1..65536, so a touch can't take the mouse's number 0.
            pointer_.push({type,
                           1 + static_cast<int>(e.tfinger.fingerId & 0xffff),
                           glm::vec2(e.tfinger.x, e.tfinger.y) * ds,
                           1,
                           {}});
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // For an added device, which is a device index; for a removed one it is the instance
            // id. The map is keyed by instance id, so it is looked up from the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (pad) {
                int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                // SDL counts the opens of a controller, so closing a duplicate gives back only the
                // extra reference and the stored pad stays usable.
                if (pads_.count(id))
                    SDL_GameControllerClose(pad);
                else {
                    pads_[id] = pad;
                    Log::info(std::string("gamepad connected: ") +
                              (SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?"));
                }
            }
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = pads_.find(e.cdevice.which);
            if (it != pads_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
                pads_.erase(it);
                Log::info("gamepad disconnected");
                if (in && pads_.empty()) {
                    for (const char* b : {"A", "B", "X", "Y", "Back", "Start", "DPadUp", "DPadDown",
                                          "DPadLeft", "DPadRight", "LeftShoulder", "RightShoulder"})
                        in->buttonUp(b);
                    // Follows the d-pad releases above: a direction left at true would make the
                    // next push that way look unchanged in stickToDpad, and no press would be
                    // sent.
                    for (bool& s : stickDir_) s = false;
                }
            }
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = padButtonName(e.cbutton.button); name && in) {
                in->noteDevice(Input::Device::Gamepad);
                if (e.type == SDL_CONTROLLERBUTTONDOWN)
                    in->buttonDown(name);
                else
                    in->buttonUp(name);
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (in &&
                (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)) {
                // Only a real push switches the active device, so a drifting stick doesn't take
                // over from the keyboard. Smaller values still go to stickToDpad, which needs them
                // to release a direction.
                if (std::abs(e.caxis.value) > kStickDeadZone) in->noteDevice(Input::Device::Gamepad);
                stickToDpad(*in, e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1, e.caxis.value);
            }
            break;
        default:
            break;
    }
}

void WindowEvents::step(Phase phase, Engine& engine) {
    // The loop below runs until the queue is empty, so several events can be handled in one frame.
    if (phase != Phase::Input) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e, engine);
}

}  // namespace engine
