// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/engine.h"
#include "platform/core/weak_ref.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// Finds-or-makes a T for the scene components that must always be reachable (the menu stack,
/// the main-thread dispatcher). No duplicate test: a second T simply coexists.
template <class T, class Base>
class FindOrMakeSingleton : public Base {
public:
    static T* instance() {
        if (T* t = slot().get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        slot() = e->findFirst<T>();
        if (T* t = slot().get()) return t;
        engine::Object& o = e->scenes().active().createObject("[@" + simpleTypeName<T>() + "]");
        slot() = &o.addComponent<T>();
        return slot().get();
    }
    static T* I() { return instance(); }
    /// True when the slot holds a live instance; never searches.
    static bool IsInstanceValid() { return static_cast<bool>(slot()); }

protected:
    static engine::WeakRef<T>& slot() {
        static engine::WeakRef<T> s;
        return s;
    }
};

template <class T>
using SingletonMono = FindOrMakeSingleton<T, engine::Component>;

}  // namespace toolkit
