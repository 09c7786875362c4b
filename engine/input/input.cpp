// SPDX-License-Identifier: MIT
#include "engine/input/input.h"

namespace engine {

// Turns key events into per-frame state and maps named keys onto actions. keyDown() and keyUp()
// set the held and edge flags and list the key in edged_, the queries read the flags, and step()
// clears the listed edges at EndFrame. Gamepad buttons share the same map under names starting
// with "Pad", which is how the prompt code tells them from keyboard keys. Binding order matters:
// promptFor() shows the first binding of the device in use, so Jump is hinted as Space and not Up.
// One key may serve several actions, as Up does here.
Input::Input() {
    bind(Action::Left, "Left"), bind(Action::Left, "A"), bind(Action::Left, "PadDPadLeft");
    bind(Action::Right, "Right"), bind(Action::Right, "D"), bind(Action::Right, "PadDPadRight");
    bind(Action::Up, "Up"), bind(Action::Up, "W"), bind(Action::Up, "PadDPadUp");
    bind(Action::Down, "Down"), bind(Action::Down, "S"), bind(Action::Down, "PadDPadDown");
    bind(Action::Jump, "Space"), bind(Action::Jump, "Up"), bind(Action::Jump, "PadA");
    bind(Action::Shoot, "J"), bind(Action::Shoot, "PadX");
    bind(Action::Hand, "K"), bind(Action::Hand, "E"), bind(Action::Hand, "PadY");
    bind(Action::Pause, "P"), bind(Action::Pause, "PadStart");
    bind(Action::Back, "Escape"), bind(Action::Back, "PadB");
    bind(Action::Confirm, "Return"), bind(Action::Confirm, "PadA");
}

void Input::keyDown(std::string_view key) {
    auto it = keys_.find(key);
    if (it == keys_.end()) it = keys_.emplace(std::string(key), KeyState{}).first;
    // A repeated down while the key is already held is ignored, so one hold gives one press edge.
    if (!it->second.held) {
        it->second.held = true;
        it->second.pressed = true;
        edged_.push_back(it->first);
    }
}

void Input::keyUp(std::string_view key) {
    auto it = keys_.find(key);
    if (it == keys_.end() || !it->second.held) return;
    // The pressed flag is left alone, so a tap that begins and ends within one frame reads as both
    // pressed and released, though no longer held.
    it->second.held = false;
    it->second.released = true;
    edged_.push_back(it->first);
}

void Input::releaseAll() {
    for (auto& [name, s] : keys_)
        if (s.held) keyUp(name);
}

const Input::KeyState* Input::find(std::string_view key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? nullptr : &it->second;
}

bool Input::key(std::string_view k) const {
    auto* s = find(k);
    return s && s->held;
}
bool Input::keyPressed(std::string_view k) const {
    auto* s = find(k);
    return s && s->pressed;
}
bool Input::keyReleased(std::string_view k) const {
    auto* s = find(k);
    return s && s->released;
}

bool Input::action(Action a) const {
    for (const auto& k : bindings(a))
        if (key(k)) return true;
    return false;
}
bool Input::actionPressed(Action a) const {
    for (const auto& k : bindings(a))
        if (keyPressed(k)) return true;
    return false;
}
bool Input::actionReleased(Action a) const {
    // Released only when no other bound key still holds the action.
    if (action(a)) return false;
    for (const auto& k : bindings(a))
        if (keyReleased(k)) return true;
    return false;
}

void Input::bind(Action a, std::string key) {
    bindings_[static_cast<int>(a)].push_back(std::move(key));
}
void Input::clearBindings(Action a) {
    bindings_[static_cast<int>(a)].clear();
}

const char* Input::actionName(Action a) {
    static const char* names[] = {"left",  "right", "up",    "down", "jump",
                                  "shoot", "hand",  "pause", "back", "confirm"};
    return names[static_cast<int>(a)];
}

// Linear search over the action names; out is written only on a match, so it must not be read
// after false.
bool Input::actionFromName(std::string_view name, Action& out) {
    for (int i = 0; i < static_cast<int>(Action::Count); ++i)
        if (name == actionName(static_cast<Action>(i))) {
            out = static_cast<Action>(i);
            return true;
        }
    return false;
}

std::string Input::pressedKey(bool pad) const {
    // The list also holds released keys, hence the check of the pressed flag; with several presses
    // in a frame the first one listed wins.
    for (const auto& name : edged_) {
        const bool isPad = name.rfind("Pad", 0) == 0;
        auto it = keys_.find(name);
        if (isPad == pad && it != keys_.end() && it->second.pressed) return name;
    }
    return {};
}

std::string Input::promptFor(Action a) const {
    const bool pad = lastDevice_ == Device::Gamepad;
    for (const auto& k : bindings(a)) {
        const bool isPad = k.rfind("Pad", 0) == 0;
        if (isPad == pad) return displayName(k);
    }
    return {};
}

std::string Input::displayName(const std::string& key) {
    if (key.empty()) return "-";
    if (key.rfind("Pad", 0) != 0) return key == "Return" ? "Enter" : key;
    // "PadDPadLeft" first loses "Pad" and becomes "DPadLeft", then loses "DPad" and reads "D-pad
    // Left".
    std::string b = key.substr(3);
    if (b.rfind("DPad", 0) == 0) return "D-pad " + b.substr(4);
    return b;
}

std::string Input::fillPrompts(const std::string& text) const {
    std::string out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // With no opening brace left, npos is handed on as the closing position, so the single
        // test below ends the loop for a missing and for an unclosed brace.
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        Action a;
        if (close == std::string::npos) break;
        if (actionFromName(std::string_view(text).substr(open + 1, close - open - 1), a)) {
            out.append(text, at, open - at).append("[").append(promptFor(a)).append("]");
        } else {
            // An unknown name is copied through together with its braces.
            out.append(text, at, close + 1 - at);
        }
        at = close + 1;
    }
    // Adds what follows the last closed brace, an unclosed one included: with Space as the jump
    // key, "Press {jump} {x" becomes "Press [Space] {x".
    return out.append(text, std::min(at, text.size()), std::string::npos);
}

void Input::step(Phase phase, Engine&) {
    if (phase != Phase::EndFrame) return;
    // Edges live for one frame: cleared once the frame that saw them has ended.
    for (const auto& name : edged_) {
        // A key that went down and up in the same frame is listed twice; the second clearing
        // changes nothing.
        auto it = keys_.find(name);
        if (it != keys_.end()) it->second.pressed = it->second.released = false;
    }
    edged_.clear();
}

}  // namespace engine
