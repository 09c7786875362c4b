// SPDX-License-Identifier: MIT
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    destroyAll();
}

Object& Scene::createObject(std::string name, Object* parent) {
    objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
    // The reference stays valid when objects_ grows, because the vector moves the owning pointers
    // and not the objects.
    Object& o = *objects_.back();
    if (parent) {
        if (&parent->scene() != this)
            Log::error("createObject: the parent \"" + parent->name() + "\" is in another scene");
        o.transform().setParent(&parent->transform(), false);
    }
    return o;
}

Object* Scene::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

void Scene::unregisterComponent(Component& c) {
    for (auto& p : components_)
        if (p == &c) p = nullptr;
}

void Scene::moveRootTo(Object& root, Scene& to) {
    std::vector<Object*> subtree{&root};
    // Walks by index because the list grows during the loop. Parents come before their children,
    // and they enter the new scene in that order.
    for (std::size_t i = 0; i < subtree.size(); ++i)
        for (Transform* ch : subtree[i]->transform().children()) subtree.push_back(&ch->object());
    for (Object* o : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        // Only ownership moves; the object keeps its address, so pointers to it stay good.
        to.objects_.push_back(std::move(*it));
        objects_.erase(it);
        o->setScene(to);
        // Null the entries rather than erase them: a frame may be walking this list.
        for (const auto& c : o->components()) {
            unregisterComponent(*c);
            to.components_.push_back(c.get());
        }
    }
}

void Scene::collectDestroyed() {
    // With nothing to destroy, only the null entries left by unregisterComponent() are swept out.
    if (pendingDestroy_.empty() && !hasDestroyed_) {
        std::erase(components_, nullptr);
        return;
    }
    // onDestroy may destroy more: the list grows while we walk it.
    for (std::size_t i = 0; i < pendingDestroy_.size(); ++i) {
        Component* c = pendingDestroy_[i];
        // A component that was never created gets no onDestroy.
        if (c->created_) c->onDestroy();
    }
    // Must come before anything is freed, since the test reads each component.
    std::erase_if(components_, [](Component* c) { return c == nullptr || c->destroyed(); });
    for (Component* c : pendingDestroy_) {
        Object* o = c->object_;
        // Components of a destroyed object are freed with it below; only those whose object lives
        // on are removed one by one.
        if (o->destroyed()) continue;
        std::erase_if(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    pendingDestroy_.clear();
    for (const auto& o : objects_) {
        if (!o->destroyed()) continue;
        Transform& t = o->transform();
        // A surviving parent must drop this child from its list, or it would keep a pointer to a
        // freed transform. Links between destroyed objects are simply cleared.
        if (t.parent_ && !t.parent_->object().destroyed()) t.detachFromParent();
        t.parent_ = nullptr;
        t.children_.clear();
    }
    std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->destroyed(); });
    hasDestroyed_ = false;
}

void Scene::destroyAll() {
    // Hooks run while the scene unloads may create objects; those go too.
    for (int round = 0; round < 8 && !objects_.empty(); ++round) {
        std::vector<Object*> all;
        // Only roots are gathered, as destroy() takes the children along. They are copied out
        // first because hooks may add to objects_ in the meantime.
        for (const auto& o : objects_)
            if (!o->transform().parent()) all.push_back(o.get());
        for (Object* o : all) o->destroy();
        collectDestroyed();
    }
    components_.clear();
}

}  // namespace engine
