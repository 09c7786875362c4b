// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

namespace screens {

/// The player's bindings as settings.json keeps them: action name → keys and pad buttons
/// ("PadA"). Each action has a main key and a main pad button (the first of each kind, the
/// ones the options screen shows); within the play actions, and within the menu actions
/// (back, confirm), a key does one thing.
class ControlBindings {
  public:
    using Map = std::map<std::string, std::vector<std::string>>;

    static bool IsPad(const std::string& key) { return key.rfind("Pad", 0) == 0; }
    /// back and confirm steer the menus; the others play. A key may serve one of each.
    static bool IsMenuAction(const std::string& action) { return action == "back" || action == "confirm"; }
    /// The action's main key (pad: main pad button), or "" when it has none.
    static std::string Primary(const Map& m, const std::string& action, bool pad);
    /// Makes `key` the main key (or pad button, by its kind) of `action`. An action of the same
    /// kind (play or menu) that had `key` takes the key it replaces, so the two swap; the name of
    /// that action is returned ("" when there was none).
    static std::string Rebind(Map& m, const std::string& action, const std::string& key);
    /// The actions of the same kind whose main key (pad: main button) is also `action`'s.
    static std::vector<std::string> Conflicts(const Map& m, const std::string& action, bool pad);
    /// How a key reads on screen ("PadDPadLeft" → "D-pad Left", "Return" → "Enter").
    static std::string DisplayName(const std::string& key);
};

}  // namespace screens
