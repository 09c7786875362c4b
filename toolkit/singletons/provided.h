// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace toolkit {

/// How a lower layer reaches a component of a higher one through an interface that component
/// implements (the audio manager reads the player's sound switches from the progress record
/// without knowing the record). The implementing component offers itself with provide(); get()
/// reads as none once that component is destroyed.
template <class I>
class Provided {
  public:
    static I* get() { return slot().owner ? slot().iface : nullptr; }
    static void provide(engine::Component& owner, I& iface) {
        slot() = Slot{engine::WeakRef<engine::Component>(owner), &iface};
    }
    /// Empties the slot when `owner` holds it.
    static void withdraw(const engine::Component& owner) {
        if (slot().owner.get() == &owner) slot() = Slot{};
    }

  private:
    struct Slot {
        engine::WeakRef<engine::Component> owner;
        I* iface = nullptr;  // lives as long as `owner`
    };
    static Slot& slot() {
        static Slot s;
        return s;
    }
};

}  // namespace toolkit
