// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/core/object_pool.h"
#include "engine/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"

namespace toolkit {

/// One catalogue entry: a key the game fetches by and the template (resource path) behind it.
struct ContentType {
    std::string itemType;
    std::string go;
};

/// Hands out short-lived objects (bullets, hit effects, reward texts) by key from a pool, and
/// takes them back. A handed-out clone is active: its onEnable runs at every hand-out (pooled
/// items restart themselves there). It is moved after activation.
class ContentMgr : public SingletonComponent<ContentMgr> {
  public:
    static constexpr const char* kTypeName = "ContentMgr";

    /// The item handed out last by a positioned GetItem.
    engine::WeakRef<engine::Object> zObj;
    std::vector<ContentType> contents = DefaultContents();

    /// The pooled keys the game names, each with the template "Content/" + key.
    static std::vector<ContentType> DefaultContents();

    engine::Object* GetItem(const std::string& key);
    engine::Object* GetItem(const std::string& key, const glm::vec3& position);
    engine::Object* GetItem(const std::string& key, const glm::vec3& position, const glm::quat& rotation);
    /// Gives an item back (deactivated after `delay` seconds). Nothing, or an object the pool
    /// did not hand out, is reported as an error (the latter is destroyed).
    void Despaw(engine::Object* go, float delay = 0.0f);

    engine::ObjectPool& pool() { return pool_; }

  private:
    engine::ObjectPool pool_;
    struct Later {
        engine::WeakRef<engine::Object> item;
        bool waiting = false;  ///< a delayed call will read this slot
    };
    std::vector<Later> later_;  ///< items given back after a delay
};

}  // namespace toolkit
