// SPDX-License-Identifier: MIT
#include "toolkit/events/listener.h"

#include <cstdint>

namespace toolkit {

// Binds a callable to an optional owner and compares listeners by owner, then by handler bytes, or
// by shared callable when neither has such bytes.
Listener::Listener(engine::Component* owner, Fn fn)
    : fn_(std::make_shared<const Fn>(std::move(fn))), owner_(owner), ownerIdentity_(owner), bound_(owner != nullptr) {}

void Listener::setKey(const void* bytes, std::size_t n) { key_.assign(static_cast<const char*>(bytes), n); }

bool Listener::operator==(const Listener& o) const {
    if (ownerIdentity_ != o.ownerIdentity_) return false;
    if (!key_.empty() || !o.key_.empty()) return key_ == o.key_;
    return fn_ == o.fn_;
}

int Listener::intParam(const std::any& param, int fallback) {
    // The pointer form gives null for another type instead of throwing.
    if (const auto* v = std::any_cast<std::int32_t>(&param)) return *v;
    return fallback;
}

}  // namespace toolkit
