// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/weak_ref.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// A scene service found on first use, or quietly made on an object named "[@<simple name>]".
/// There is no duplicate test: a second component of the type simply coexists. `Base` is the
/// component base the service stands on (engine::Component, or the UI component base for
/// SingletonUI).
template <class T, class Base = engine::Component>
class SingletonMonoOn : public Base {
  public:
    static T* instance() {
        if (T* t = slot().get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        if (T* found = e->template findFirst<T>()) {
            slot() = found;
            return found;
        }
        std::string name = "[@" + std::string(simpleTypeName<T>()) + "]";
        T& made = e->scenes().active().createObject(std::move(name)).template addComponent<T>();
        slot() = &made;
        return &made;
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
using SingletonMono = SingletonMonoOn<T, engine::Component>;

}  // namespace toolkit
