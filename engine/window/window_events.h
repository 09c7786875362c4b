// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/window/focus_pause.h"
#include "engine/window/pointer_events.h"

union SDL_Event;

namespace engine {

class Window;
class Input;

/// The window's event pump, run in the input phase: keys (by SDL key name: "Left", "Space",
/// "Escape", "Return", "A" … "Z"), mouse and touch (queued as PointerEvents), gamepads with
/// hot-plug (buttons as Input::buttonDown("A"), "DPadLeft" …; the left stick also presses the
/// d-pad), window size changes (the render world's screen size), F11 for fullscreen, focus
/// (game time frozen while away) and the quit request.
class WindowEvents : public EngineSystem {
  public:
    explicit WindowEvents(std::shared_ptr<Window> window);
    ~WindowEvents() override;

    PointerEvents& pointer() { return pointer_; }
    FocusPause& focusPause() { return focus_; }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    bool focused() const { return focused_; }
    const std::shared_ptr<Window>& window() const { return window_; }
    int gamepadCount() const { return static_cast<int>(pads_.size()); }
    /// Called with false when the window loses focus and true when it has it back (the audio
    /// pauses here).
    void onFocusChange(std::function<void(bool)> listener) { focusListeners_.push_back(std::move(listener)); }

    /// Handles one SDL event (the pump calls it; tests feed events directly).
    void handle(const SDL_Event& e, Engine& engine);
    void step(Phase phase, Engine& engine) override;

  private:
    void setFocus(bool focused, Engine& engine);
    void stickToDpad(Input& in, int axis, int value);

    std::shared_ptr<Window> window_;
    PointerEvents pointer_;
    FocusPause focus_;
    std::vector<std::function<void(bool)>> focusListeners_;
    std::map<int, void*> pads_;  // joystick instance id → SDL_GameController*
    bool stickDir_[4] = {false, false, false, false};
    bool quit_ = false, focused_ = true;
};

}  // namespace engine
