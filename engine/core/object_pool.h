// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/weak_ref.h"

namespace engine {

/// Clones of templates handed out and taken back, for what churns (bullets, hit effects, coins
/// in flight). A taken-back clone is deactivated and kept; the next spawn of the same key
/// re-activates it (its onEnable runs again) instead of building a new tree. Clones destroyed by
/// someone else (a scene load) simply drop out of the pool.
class ObjectPool {
  public:
    /// Hands out a clone of the template at `key` (a TemplateRegistry path), active, at the pose.
    Object* spawn(std::string_view key, const glm::vec3& position,
                  const glm::quat& rotation = glm::quat(1, 0, 0, 0), Object* parent = nullptr);
    /// Takes a clone back (deactivates it). Objects the pool did not make are destroyed instead.
    void despawn(Object& object);
    bool isSpawned(const Object& object) const;
    /// Builds `count` inactive clones ahead of use.
    void prewarm(std::string_view key, int count);
    int idleCount(std::string_view key) const;
    int madeCount(std::string_view key) const;

  private:
    struct Clone {
        WeakRef<Object> object;
        bool spawned = false;
    };
    std::map<std::string, std::vector<Clone>, std::less<>> pools_;
};

}  // namespace engine
