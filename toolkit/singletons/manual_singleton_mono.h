// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace toolkit {

/// A holder that the first scene must contain: the first one created is the instance, later
/// ones live on without being it, and I() never searches or creates (it may read none).
/// Subclasses overriding onCreate/onDestroy call these first.
template <class T>
class ManualSingletonMono : public engine::Component {
public:
    static T* instance() { return slot().get(); }
    static T* I() { return slot().get(); }
    static void setInstance(T* t) { slot() = t; }
    static bool IsInstanceValid() { return static_cast<bool>(slot()); }

    void onCreate() override {
        if (!slot()) slot() = static_cast<T*>(this);
    }
    void onDestroy() override {
        if (slot().get() == static_cast<T*>(this)) slot().reset();
    }

private:
    static engine::WeakRef<T>& slot() {
        static engine::WeakRef<T> s;
        return s;
    }
};

}  // namespace toolkit
