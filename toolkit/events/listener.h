// SPDX-License-Identifier: MIT
#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/weak_ref.h"

namespace toolkit {

/// An event listener: a handler bound to a component. Two listeners are equal when they are the
/// same handler bound to the same component, so a component can register
/// `Listener::of(this, &Hud::OnUpdateHeart)` in onEnable and remove an equal one, made afresh,
/// in onDisable. A listener made from a lambda is equal only to its own copies: keep it.
///
/// The parameter is empty for most events; UpdateHeart and Tutorial carry an int32 (see intParam).
class Listener {
public:
    using Fn = std::function<void(engine::Component* sender, const std::any& param)>;

    Listener() = default;
    /// A lambda or function bound to `owner` (or to no component when owner is null).
    Listener(engine::Component* owner, Fn fn);

    /// A member handler of the form void T::f(engine::Component* sender, const std::any& param).
    template <class T>
    static Listener of(T* owner, void (T::*handler)(engine::Component*, const std::any&)) {
        Listener l(owner, [owner, handler](engine::Component* s, const std::any& p) { (owner->*handler)(s, p); });
        l.setKey(&handler, sizeof handler);
        return l;
    }
    /// A member handler that takes nothing.
    template <class T>
    static Listener of(T* owner, void (T::*handler)()) {
        Listener l(owner, [owner, handler](engine::Component*, const std::any&) { (owner->*handler)(); });
        l.setKey(&handler, sizeof handler);
        return l;
    }

    bool operator==(const Listener& o) const;
    /// No callable at all.
    bool empty() const { return !fn_ || !*fn_; }
    /// Bound to a component that has been destroyed since.
    bool ownerGone() const { return bound_ && !owner_; }
    void operator()(engine::Component* sender, const std::any& param) const { (*fn_)(sender, param); }

    /// The int32 a parameter carries, or `fallback` when it carries none.
    static int intParam(const std::any& param, int fallback = 0);

private:
    void setKey(const void* bytes, std::size_t n);

    std::shared_ptr<const Fn> fn_;
    engine::WeakRef<engine::Component> owner_;
    const void* ownerIdentity_ = nullptr;
    bool bound_ = false;
    std::string key_;  ///< member handler bytes; empty: identity of fn_
};

}  // namespace toolkit
