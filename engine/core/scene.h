// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Engine;

/// A set of objects that is loaded and unloaded together. The engine has the active scene and
/// a persistent scene that holds the objects that survive scene loads.
///
/// The scene owns its objects; components are also listed flat in creation order so that each
/// frame's hooks run over one array in a stable order.
class Scene {
  public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }

    /// Creates an active object, a root or a child of `parent` (which must be in this scene).
    Object& createObject(std::string name, Object* parent = nullptr);

    /// Objects in creation order, including those destroyed this frame (check destroyed()).
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
    /// The first active object with this name, or nullptr.
    Object* find(std::string_view name) const;
    /// Components in creation order; entries of destroyed components are null until frame end.
    const std::vector<Component*>& components() const { return components_; }

    /// Destroys every object now, raising onDisable and onDestroy (used when the scene unloads).
    void destroyAll();

  private:
    friend class Engine;
    friend class Object;
    friend class Component;
    friend class Transform;
    void registerComponent(Component& c) { components_.push_back(&c); }
    void unregisterComponent(Component& c);
    /// Moves a root object with its subtree from this scene into `to`.
    void moveRootTo(Object& root, Scene& to);
    /// End of frame: runs onDestroy of destroyed components and frees destroyed objects.
    void collectDestroyed();
    void queueDestroyed(Component& c) { pendingDestroy_.push_back(&c); }

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingDestroy_;
    bool hasDestroyed_ = false;
};

}  // namespace engine
