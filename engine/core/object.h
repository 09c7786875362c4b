// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/life_token.h"
#include "engine/core/transform.h"
#include "engine/core/weak_ref.h"

namespace engine {

class Component;
class Scene;

/// A thing in a scene: a name, a tag, a layer, an active flag, a transform and the components
/// it owns. Objects are owned by their scene and made with Scene::createObject (or by a template);
/// everyone else refers to them through WeakRef<Object>.
///
/// Active in the scene means the object's own flag and every parent's flag are set. Destroy()
/// is deferred to the end of the frame but visible at once: the object reads as destroyed,
/// leaves every query and its weak references read as none.
class Object {
  public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
    /// Raises the enabled/disabled moments of the components (and of the subtree) as the
    /// effective activity changes.
    void setActive(bool active);

    bool destroyed() const { return destroyed_; }
    /// Requests destruction of this object and its children at the end of the frame.
    void destroy();

    /// Keeps this root object (and its subtree) alive across scene loads.
    void setPersistent();
    bool persistent() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args);
    /// The first component of type T (or derived) that is not destroyed, or nullptr.
    template <class T>
    T* getComponent() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Slash-separated names from the root, e.g. "Canvas/HomePanel/playButton".
    std::string path() const;
    /// Whether this object is named `nameOrPath`, or the "/" path suffix of it ("HomePanel/playButton").
    bool matchesPath(std::string_view nameOrPath) const;

    const LifeToken& lifeToken() const { return life_; }

  private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    void refreshActive(bool parentActive);
    void markDestroyed();
    void setScene(Scene& s) { scene_ = &s; }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    LifeToken life_;
};

}  // namespace engine

#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T& Object::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
}

template <class T>
T* Object::getComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Object::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (Transform* ch : transform_.children())
        if (auto* t = ch->object().getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
void Object::getComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (destroyed_ || (!includeInactive && !activeInHierarchy())) return;
    for (const auto& c : components_)
        if (!c->destroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform_.children()) ch->object().getComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Object::getComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (auto* c = t->object().getComponent<T>()) return c;
    return nullptr;
}

}  // namespace engine
