// SPDX-License-Identifier: MIT
// Rebinding: a key taken from another action is swapped with it, within play or menu actions.
#include "screens/options/control_bindings.h"

#include <gtest/gtest.h>

#include "adapters/settings/settings.h"

using screens::ControlBindings;

namespace {
using Keys = std::vector<std::string>;
}

TEST(ControlBindings, RebindingSwapsWithTheActionThatHadTheKey) {
    const struct {
        const char* action;
        const char* key;
        const char* swapped;  ///< the action that gave the key up ("" none)
        Keys after;           ///< the action's keys
        const char* other;    ///< an action to look at
        Keys otherAfter;
    } cases[] = {
        // A free key replaces the main one.
        {"shoot", "L", "", {"L", "PadX"}, "jump", {"Space", "Up", "PadA"}},
        // Space was jump's: jump takes shoot's J instead.
        {"shoot", "Space", "jump", {"Space", "PadX"}, "jump", {"J", "Up", "PadA"}},
        // A pad button swaps pad buttons only.
        {"shoot", "PadY", "hand", {"J", "PadY"}, "hand", {"K", "E", "PadX"}},
        // A second key of the action itself becomes its main one, without a swap.
        {"hand", "E", "", {"E", "PadY"}, "shoot", {"J", "PadX"}},
        // Menus and play may share a key: confirm keeps PadA when jump takes it again.
        {"jump", "PadA", "", {"Space", "Up", "PadA"}, "confirm", {"Return", "PadA"}},
        // The other action already had the replaced key: it just loses the taken one.
        {"up", "Space", "jump", {"Space", "W", "PadDPadUp"}, "jump", {"Up", "PadA"}},
    };
    for (const auto& c : cases) {
        ControlBindings::Map m = adapters::Settings::defaultControls();
        EXPECT_EQ(ControlBindings::Rebind(m, c.action, c.key), c.swapped) << c.action << " " << c.key;
        EXPECT_EQ(m[c.action], c.after) << c.action << " " << c.key;
        EXPECT_EQ(m[c.other], c.otherAfter) << c.action << " " << c.key;
        for (const auto& [name, keys] : m)
            EXPECT_TRUE(ControlBindings::Conflicts(m, name, false).empty()) << name;
    }
}

TEST(ControlBindings, AClashFromTheFileIsShownOnBothActions) {
    ControlBindings::Map m = adapters::Settings::defaultControls();
    m["shoot"] = {"Space", "PadX"};  // written by hand
    EXPECT_EQ(ControlBindings::Conflicts(m, "shoot", false), (Keys{"jump"}));
    EXPECT_EQ(ControlBindings::Conflicts(m, "jump", false), (Keys{"shoot"}));
    EXPECT_TRUE(ControlBindings::Conflicts(m, "shoot", true).empty());
    EXPECT_TRUE(ControlBindings::Conflicts(m, "confirm", true).empty()) << "menus and play are apart";
}
