// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "engine/core/life_token.h"

namespace engine {

/// A reference to an engine object (an Object or a Component) that reads as none once the
/// target is destroyed. This is the only way one object may refer to another across frames.
///
/// Destruction is visible at once: from the moment Destroy is requested, get() returns nullptr,
/// although the target's memory stays valid until the end of the frame.
template <class T>
class WeakRef {
  public:
    WeakRef() : token_(LifeToken::none()) {}
    WeakRef(std::nullptr_t) : WeakRef() {}
    WeakRef(T* target) : ptr_(target), token_(target ? target->lifeToken() : LifeToken::none()) {}
    WeakRef(T& target) : WeakRef(&target) {}
    template <class U>
    WeakRef(const WeakRef<U>& o) : ptr_(o.get()), token_(ptr_ ? ptr_->lifeToken() : LifeToken::none()) {}

    T* get() const { return token_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const WeakRef& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { *this = WeakRef(); }

  private:
    T* ptr_ = nullptr;
    LifeToken token_;
};

}  // namespace engine
