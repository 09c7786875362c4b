// SPDX-License-Identifier: MIT
#include "toolkit/events/event_listener.h"

namespace toolkit {

EventListener::EventListener(engine::Component& owner, Callback fn)
    : fn_(std::make_shared<const Callback>(std::move(fn))),
      owner_(owner),
      ownerKey_(reinterpret_cast<std::uintptr_t>(&owner)),
      bound_(true) {}

EventListener::EventListener(Callback fn) : fn_(std::make_shared<const Callback>(std::move(fn))) {}

void EventListener::operator()(engine::Component* sender, const EventParam& param) const {
    if (empty()) throw std::runtime_error("the listener is empty");
    if (ownerGone()) throw std::runtime_error("the listener's object has been destroyed");
    // Keep the handler alive for the call: it may remove itself (and drop the last other copy).
    std::shared_ptr<const Callback> keep = fn_;
    (*keep)(sender, param);
}

bool EventListener::operator==(const EventListener& o) const {
    if (bound_ != o.bound_ || ownerKey_ != o.ownerKey_) return false;
    if (key_.type || o.key_.type)
        return key_.type && o.key_.type && *key_.type == *o.key_.type && key_.bytes == o.key_.bytes;
    return fn_ == o.fn_;
}

}  // namespace toolkit
