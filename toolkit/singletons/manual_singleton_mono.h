// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace toolkit {

/// A scene service that is never searched for nor made: the first one created fills the slot
/// (later ones live on without being it), and the instance empties the slot when destroyed.
/// `I()` is none when no holder exists, so the holder must be placed in the first scene.
template <class T>
class ManualSingletonMono : public engine::Component {
  public:
    static T* instance() { return slot().get(); }
    static T* I() { return slot().get(); }
    static void setInstance(T* t) { slot() = t; }
    static bool IsInstanceValid() { return static_cast<bool>(slot()); }

    /// Subclasses that override these call them too.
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
