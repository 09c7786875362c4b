// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
}

namespace gameplay {

/// Gives a map zone its trigger: a box the size of its map rectangle (1 × 2 for a point).
class TriggerZone {
  public:
    static void addTrigger(engine::Object& object);
};

}  // namespace gameplay
