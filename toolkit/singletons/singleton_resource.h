// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/template_registry.h"
#include "engine/core/weak_ref.h"
#include "toolkit/singletons/singleton_component.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// A scene service made, when none is found, from the template named `path` + T's full type
/// name; the made object survives scene loads. The creation step is as for SingletonComponent.
template <class T>
class SingletonResource : public SingletonComponent<T> {
  public:
    /// Folder prefix of the template's resource name, e.g. "Prefabs/".
    static inline std::string path;

    static T* Instance() {
        if (T* t = SingletonComponent<T>::findLive()) return t;
        if (!engine::Engine::current()) return nullptr;
        const std::string resource = path + std::string(fullTypeName<T>());
        engine::Object* o = engine::TemplateRegistry::instance().instantiate(resource);
        if (!o) return nullptr;  // the registry logged the unknown template
        T* made = o->getComponentInChildren<T>(true);
        if (!made) {
            engine::Log::error("the template \"" + resource + "\" has no " + std::string(fullTypeName<T>()));
            o->destroy();
            return nullptr;
        }
        SingletonComponent<T>::slot() = made;
        o->setPersistent();
        return made;
    }
};

}  // namespace toolkit
