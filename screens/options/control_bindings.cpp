// SPDX-License-Identifier: MIT
#include "screens/options/control_bindings.h"

#include <algorithm>

#include "engine/input/input.h"

namespace screens {

// Looks up and changes the key lists of a bindings map that the caller owns; nothing is stored
// here. The order of a list carries meaning: Primary returns the first entry of the wanted kind,
// and Rebind and Conflicts both build on it.
std::string ControlBindings::Primary(const Map& m, const std::string& action, bool pad) {
    auto it = m.find(action);
    if (it == m.end()) return {};
    for (const auto& k : it->second)
        if (IsPad(k) == pad) return k;
    return {};
}

std::string ControlBindings::Rebind(Map& m, const std::string& action, const std::string& key) {
    if (key.empty()) return {};
    const bool pad = IsPad(key);
    const std::string old = Primary(m, action, pad);
    if (old == key) return {};
    std::string swapped;
    // With jump {Space, PadA} and fire {J, PadX}, giving J to jump leaves fire with {Space, PadX}
    // and returns "fire". An action that already holds the old key just loses the new one, so no
    // list gets a duplicate.
    for (auto& [other, keys] : m) {
        if (other == action || IsMenuAction(other) != IsMenuAction(action)) continue;
        auto it = std::find(keys.begin(), keys.end(), key);
        if (it == keys.end()) continue;
        swapped = other;
        if (!old.empty() && std::find(keys.begin(), keys.end(), old) == keys.end())
            *it = old;
        else
            keys.erase(it);
    }
    std::vector<std::string>& mine = m[action];
    // The key may already be a secondary one here: {Space, W} rebound to W becomes {W}. The search
    // for the old key comes after, because erasing invalidates iterators.
    mine.erase(std::remove(mine.begin(), mine.end(), key), mine.end());
    auto at = std::find(mine.begin(), mine.end(), old);
    if (!old.empty() && at != mine.end()) {
        *at = key;
    } else {
        // No main key of this kind yet: the new one goes before the first of its kind.
        auto first =
            std::find_if(mine.begin(), mine.end(), [pad](const std::string& k) { return IsPad(k) == pad; });
        mine.insert(first, key);
    }
    return swapped;
}

std::vector<std::string> ControlBindings::Conflicts(const Map& m, const std::string& action, bool pad) {
    std::vector<std::string> out;
    const std::string mine = Primary(m, action, pad);
    // Without this, two actions with no key of this kind would match on the empty name.
    if (mine.empty()) return out;
    for (const auto& [other, keys] : m)
        if (other != action && IsMenuAction(other) == IsMenuAction(action) && Primary(m, other, pad) == mine)
            out.push_back(other);
    return out;
}

std::string ControlBindings::DisplayName(const std::string& key) {
    return engine::Input::displayName(key);
}

}  // namespace screens
