// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/template_registry.h"
#include "platform/core/weak_ref.h"
#include "toolkit/singletons/type_name.h"

namespace toolkit {

/// A scene service made, when none is found, from the template named `path` + T's full type
/// name; the made object survives scene loads. The creation step is as for SingletonComponent.
template <class T>
class SingletonResource : public engine::Component {
  public:
    /// Folder prefix of the template's resource name, e.g. "Prefabs/".
    static inline std::string path;

    static T* Instance() {
        if (T* t = slot().get()) return t;
        engine::Engine* e = engine::Engine::current();
        if (!e) return nullptr;
        if (T* found = e->template findFirst<T>()) {
            slot() = found;
            return found;
        }
        const std::string resource = path + std::string(fullTypeName<T>());
        engine::Object* o = engine::TemplateRegistry::instance().instantiate(resource);
        if (!o) return nullptr;  // the registry logged the unknown template
        T* made = o->getComponentInChildren<T>(true);
        if (!made) {
            engine::Log::error("the template \"" + resource + "\" has no " + std::string(fullTypeName<T>()));
            o->destroy();
            return nullptr;
        }
        slot() = made;
        o->setPersistent();
        return made;
    }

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

    void onCreate() override { CheckInstance(); }

  private:
    static engine::WeakRef<T>& slot() {
        static engine::WeakRef<T> s;
        return s;
    }
};

}  // namespace toolkit
