// SPDX-License-Identifier: MIT
#include "engine/core/object.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace engine {

// Ties components and a transform to a scene and keeps the object's active and destroyed state.
// Effective activity combines the object's own flag with its parent's, and changes pass down to
// components first, then children. Destruction here marks the subtree without freeing it.
Object::Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

// The owner pointer and scene registration are in place before refreshLive. The reference stays
// valid when the vector grows, since the component itself does not move.
void Object::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref);
    ref.refreshLive();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    // A root has no parent to hold it back, so it is refreshed as if under an active one.
    refreshActive(p ? p->object().activeInHierarchy() : true);
}

void Object::refreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_ && !destroyed_;
    // An unchanged result ends the descent: a child switched off by its own flag stays inactive
    // when its parent toggles, and so does everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: hooks may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->refreshLive();
    for (std::size_t i = 0; i < transform_.children().size(); ++i)
        transform_.children()[i]->object().refreshActive(activeInHierarchy_);
}

void Object::destroy() {
    if (destroyed_) return;
    markDestroyed();
}

void Object::markDestroyed() {
    // Set before the loops so that a destroy() call on this object from further down returns at
    // once.
    destroyed_ = true;
    for (std::size_t i = 0; i < transform_.children().size(); ++i) {
        Object& ch = transform_.children()[i]->object();
        if (!ch.destroyed_) ch.markDestroyed();
    }
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (!components_[i]->destroyed()) components_[i]->markDestroyed();
    activeInHierarchy_ = false;
    life_.kill();
    scene_->hasDestroyed_ = true;
}

void Object::setPersistent() {
    Object* root = this;
    while (Transform* p = root->transform_.parent()) root = &p->object();
    // The whole tree moves from its root, so calling this on a child also keeps its siblings.
    if (root != this)
        Log::warning("\"" + name_ + "\" is not a root object: its root \"" + root->name_ + "\" is kept");
    Scene& keep = scene_->engine().scenes().persistent();
    if (&root->scene() == &keep || root->destroyed_) return;
    root->scene().moveRootTo(*root, keep);
}

bool Object::persistent() const {
    return scene_ == &scene_->engine().scenes().persistent();
}

std::string Object::path() const {
    std::string p = name_;
    for (Transform* t = transform_.parent(); t; t = t->parent()) p = t->object().name() + "/" + p;
    return p;
}

bool Object::matchesPath(std::string_view path) const {
    // Compare the path's segments from the end with the chain of names up to the root.
    const Object* cur = this;
    // For "HomePanel/playButton", the object must be named playButton and its parent HomePanel;
    // ancestors above that are not checked. A path with more segments than the chain has names
    // fails on the null object.
    while (true) {
        auto slash = path.rfind('/');
        std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (cur == nullptr || cur->name() != last) return false;
        if (slash == std::string_view::npos) return true;
        path = path.substr(0, slash);
        Transform* p = cur->transform().parent();
        cur = p ? &p->object() : nullptr;
    }
}

}  // namespace engine
