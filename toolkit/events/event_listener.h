// SPDX-License-Identifier: MIT
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace toolkit {

/// The optional boxed value of an event (none, or a std::int32_t for UpdateHeart and Tutorial).
using EventParam = std::any;

/// One listener of an event: a handler bound to a component. Two listeners are equal when they
/// are the same handler bound to the same object, so a component can register in onEnable and
/// remove in onDisable either the listener it kept or a freshly bound member function:
///
///   void onEnable() override  { EventDispatcher::RegisterListener(EventID::Revivel, bind(*this,
///   &Zone::OnRevive)); } void onDisable() override { EventDispatcher::RemoveListener(EventID::Revivel,
///   bind(*this, &Zone::OnRevive)); }
///
/// A listener made from a lambda is its own handler: copies of it are equal, a second listener
/// made from the same lambda text is not. The bound object is held weakly: once it is destroyed
/// the listener is never called again (a post drops it with a warning).
class EventListener {
  public:
    using Callback = std::function<void(engine::Component* sender, const EventParam& param)>;

    EventListener() = default;
    /// A lambda or function bound to `owner`.
    EventListener(engine::Component& owner, Callback fn);
    /// A handler bound to no object (it never counts as destroyed).
    explicit EventListener(Callback fn);

    /// A member function of a component.
    template <class C>
    static EventListener bind(C& owner, void (C::*method)(engine::Component*, const EventParam&));

    bool empty() const { return !fn_ || !*fn_; }
    bool bound() const { return bound_; }
    /// True when it was bound to an object that is destroyed since.
    bool ownerGone() const { return bound_ && !owner_; }
    engine::Component* owner() const { return owner_.get(); }

    /// Calls the handler; throws when it is empty or its object is gone.
    void operator()(engine::Component* sender, const EventParam& param) const;

    bool operator==(const EventListener& o) const;

  private:
    struct Key {
        const std::type_info* type = nullptr;  ///< member-function type, or none for a lambda
        std::array<unsigned char, 16> bytes{};
    };
    template <class M>
    static Key keyOf(M method) {
        static_assert(sizeof(M) <= 16, "member function pointers of this ABI are larger");
        Key k;
        k.type = &typeid(M);
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        return k;
    }

    std::shared_ptr<const Callback> fn_;
    engine::WeakRef<engine::Component> owner_;
    std::uintptr_t ownerKey_ = 0;  ///< identity of the bound object, for equality only
    bool bound_ = false;
    Key key_;
};

/// Shorthand for EventListener::bind.
template <class C>
EventListener bind(C& owner, void (C::*method)(engine::Component*, const EventParam&)) {
    return EventListener::bind(owner, method);
}

template <class C>
EventListener EventListener::bind(C& owner, void (C::*method)(engine::Component*, const EventParam&)) {
    engine::WeakRef<C> ref(owner);
    EventListener l(owner, [ref, method](engine::Component* sender, const EventParam& param) {
        C* self = ref.get();
        if (!self) throw std::runtime_error("the listener's object has been destroyed");
        (self->*method)(sender, param);
    });
    l.key_ = keyOf(method);
    return l;
}

}  // namespace toolkit
