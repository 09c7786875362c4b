// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/template_registry.h"
#include "toolkit/singletons/singleton_component.h"

namespace toolkit {

/// A scene service made from its template when missing: path + the service's type name is the
/// template's resource path. The made object is kept across scene loads.
template <class T>
class SingletonResource : public SingletonComponent<T> {
public:
    /// The folder prefix of the template's resource path (empty by default).
    static std::string& path() {
        static std::string p;
        return p;
    }

    static T* Instance() {
        auto& s = SingletonComponent<T>::slot();
        if (T* t = s.get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        s = e->findFirst<T>();
        if (T* t = s.get()) return t;
        engine::Object* o = engine::TemplateRegistry::instance().instantiate(path() + typeName<T>());
        if (!o) return nullptr;
        s = o->getComponentInChildren<T>(true);
        o->setPersistent();
        return s.get();
    }
};

}  // namespace toolkit
