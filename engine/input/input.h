// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"

namespace engine {

/// Game actions, the names the game reads input by. Keys and gamepad buttons map onto them.
enum class Action { Left, Right, Up, Down, Jump, Shoot, Hand, Pause, Back, Confirm, Count };

/// The input state of a frame: keys by name ("Left", "Space", "J", "Escape" …), gamepad buttons
/// by name ("A", "B", "X", "Y", "Start", "DPadLeft" …), and the actions they are bound to.
/// Devices (the SDL backend, the automation runner, tests) feed presses and releases; the game
/// reads held / pressed-this-frame / released-this-frame. Edges are cleared at the end of the frame,
/// so a press fed between two frames is seen by exactly the next frame.
class Input : public EngineSystem {
  public:
    Input();

    // ---- fed by devices ----
    void keyDown(std::string_view key);
    void keyUp(std::string_view key);
    void buttonDown(std::string_view button) { keyDown(std::string("Pad") + std::string(button)); }
    void buttonUp(std::string_view button) { keyUp(std::string("Pad") + std::string(button)); }
    /// The last device used: the on-screen controls hide while a gamepad is in use.
    enum class Device { KeyboardMouse, Touch, Gamepad };
    void noteDevice(Device d) { lastDevice_ = d; }
    Device lastDevice() const { return lastDevice_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool focused() const { return focused_; }
    /// Releases everything (focus loss).
    void releaseAll();

    // ---- read by the game ----
    bool key(std::string_view key) const;
    bool keyPressed(std::string_view key) const;
    bool keyReleased(std::string_view key) const;
    bool action(Action a) const;
    bool actionPressed(Action a) const;
    bool actionReleased(Action a) const;

    /// Bindings: an action answers every key bound to it (gamepad buttons as "Pad" + name).
    void bind(Action a, std::string key);
    void clearBindings(Action a);
    const std::vector<std::string>& bindings(Action a) const { return bindings_[static_cast<int>(a)]; }
    static const char* actionName(Action a);
    /// A key pressed this frame: a gamepad button ("PadA") when `pad`, otherwise a keyboard key;
    /// empty when there is none (the options screen's "press a key" reads it).
    std::string pressedKey(bool pad) const;
    /// What to call the control of an action in a hint, for the device used last: its first
    /// gamepad button while a pad is in use ("A"), its first key otherwise ("Space").
    std::string promptFor(Action a) const;
    /// How a key or pad button reads on screen: "Return" → "Enter", "PadDPadLeft" → "D-pad Left",
    /// "PadA" → "A".
    static std::string displayName(const std::string& key);
    /// `text` with each "{action}" ("{jump}", "{shoot}" …) replaced by the action's control in
    /// brackets for the device used last ("[Space]", "[A]"); other text is kept.
    std::string fillPrompts(const std::string& text) const;
    static bool actionFromName(std::string_view name, Action& out);

    void step(Phase phase, Engine& engine) override;

  private:
    struct KeyState {
        bool held = false, pressed = false, released = false;
    };
    const KeyState* find(std::string_view key) const;
    std::map<std::string, KeyState, std::less<>> keys_;
    std::vector<std::string> bindings_[static_cast<int>(Action::Count)];
    std::vector<std::string> edged_;
    Device lastDevice_ = Device::KeyboardMouse;
    bool focused_ = true;
};

}  // namespace engine
