// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/weak_ref.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// A scene service that is found, or made when missing. `Instance()` returns the live instance,
/// else the first active T in the loaded scenes, else (with the error line "<T>is nothing") a
/// new object named T's full type name carrying a bare T — which has none of the references a
/// placed service gets, so services belong in their scenes.
///
/// The slot is process-wide; it reads as none once its component is destroyed, so after a scene
/// load without the persistence marker the next scene's component is found.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    static T* Instance() {
        if (T* t = findLive()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        detail::logMissingSingleton(fullTypeName<T>());
        engine::Object& o = e->scenes().active().createObject(std::string(fullTypeName<T>()));
        T& made = o.addComponent<T>();
        slot() = &made;
        return &made;
    }

    /// The creation step, run from onCreate: true when this component is (now) the instance;
    /// otherwise this component (not its object) is destroyed and the answer is false. A
    /// subclass that adds to it calls this base step first.
    virtual bool CheckInstance() {
        T* self = static_cast<T*>(this);
        T* current = slot().get();
        if (current == nullptr) {
            slot() = self;
            return true;
        }
        if (current == self) return true;
        destroy();
        return false;
    }

    /// Subclasses that override onCreate call this first.
    void onCreate() override { CheckInstance(); }

  protected:
    /// The live instance, else the first active T of the loaded scenes (kept as the instance).
    static T* findLive() {
        if (T* t = slot().get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        slot() = e->template findFirst<T>();
        return slot().get();
    }
    static engine::WeakRef<T>& slot() {
        static engine::WeakRef<T> s;
        return s;
    }
};

}  // namespace toolkit
