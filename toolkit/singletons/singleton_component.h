// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/weak_ref.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// A scene service with one reachable instance. Instance() returns the live instance, else the
/// first active T in the loaded scenes, else — never fatal — logs "<T>is nothing" and makes a
/// bare object with a T on it (which then lacks everything a scene would have given it).
///
/// A second T made while an instance lives removes itself (its component, not its object) in
/// its creation step. A subclass that has its own onCreate calls SingletonComponent::onCreate()
/// first and stops when it returns without becoming the instance (check isInstance()).
/// The instance survives a scene load only when its object is persistent.
template <class T>
class SingletonComponent : public engine::Component {
public:
    static T* Instance() {
        if (T* t = slot().get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        slot() = e->findFirst<T>();
        if (T* t = slot().get()) return t;
        engine::Log::error(typeName<T>() + "is nothing");
        engine::Object& o = e->scenes().active().createObject(typeName<T>());
        T& made = o.addComponent<T>();
        slot() = &made;
        return &made;
    }

    /// The creation step: true when this component is (or becomes) the instance; otherwise it
    /// destroys this component and returns false.
    virtual bool CheckInstance() {
        T* self = static_cast<T*>(this);
        T* current = slot().get();
        if (current == nullptr || current == self) {
            slot() = self;
            return true;
        }
        destroy();
        return false;
    }
    bool isInstance() const { return slot().get() == static_cast<const T*>(this); }

    void onCreate() override { CheckInstance(); }

protected:
    static engine::WeakRef<T>& slot() {
        static engine::WeakRef<T> s;
        return s;
    }
};

}  // namespace toolkit
