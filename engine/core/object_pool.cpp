// SPDX-License-Identifier: MIT
#include "engine/core/object_pool.h"

#include <algorithm>
#include <optional>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"

namespace engine {

Object* ObjectPool::spawn(std::string_view key, const glm::vec3& position, const glm::quat& rotation,
                          Object* parent) {
    // Found without building a key string: a long key would allocate on every hand-out.
    auto found = pools_.find(key);
    auto& list = found != pools_.end() ? found->second : pools_[std::string(key)];
    std::erase_if(list, [](const Clone& c) { return !c.object; });
    for (Clone& c : list) {
        if (c.spawned) continue;
        Object* o = c.object.get();
        c.spawned = true;
        o->transform().setParent(parent ? &parent->transform() : nullptr, false);
        o->transform().setPosition(position);
        o->transform().setRotation(rotation);
        o->setActive(true);
        return o;
    }
    Object* o = TemplateRegistry::instance().instantiate(key, position, rotation, parent);
    if (o) list.push_back({WeakRef<Object>(o), true});
    return o;
}

void ObjectPool::despawn(Object& object) {
    for (auto& [key, list] : pools_)
        for (Clone& c : list)
            if (c.object.get() == &object) {
                c.spawned = false;
                object.setActive(false);
                return;
            }
    object.destroy();
}

bool ObjectPool::isSpawned(const Object& object) const {
    for (const auto& [key, list] : pools_)
        for (const Clone& c : list)
            if (c.object.get() == &object) return c.spawned;
    return false;
}

void ObjectPool::prewarm(std::string_view key, int count) {
    auto& list = pools_[std::string(key)];
    Engine* e = Engine::current();
    for (int i = 0; i < count; ++i) {
        // Switched off before its build scope closes, a clone's components wake (onCreate,
        // onEnable) only at its first hand-out: items that restart themselves or pay a reward in
        // onEnable must not do so when they are merely made ahead of use.
        std::optional<BuildScope> scope;
        if (e) scope.emplace(*e);
        Object* o = TemplateRegistry::instance().instantiate(key);
        if (!o) return;
        o->setActive(false);
        list.push_back({WeakRef<Object>(o), false});
    }
}

int ObjectPool::idleCount(std::string_view key) const {
    auto it = pools_.find(key);
    if (it == pools_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const Clone& c) { return c.object && !c.spawned; }));
}

int ObjectPool::madeCount(std::string_view key) const {
    auto it = pools_.find(key);
    if (it == pools_.end()) return 0;
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(),
                                          [](const Clone& c) { return static_cast<bool>(c.object); }));
}

}  // namespace engine
