// SPDX-License-Identifier: MIT
#include "adapters/net/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/core/engine.h"

namespace adapters {

// Answers from a cached scan of the network interfaces. step() rescans in the Input phase, at most
// every 2 seconds of unscaled time; reachable() scans only while the cache is empty. A forced
// answer bypasses both.
bool SystemReachability::interfacesUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next)
        up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) &&
             !(i->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(list);
    return up;
}

bool SystemReachability::reachable() const {
    if (override_) return *override_;
    if (!cached_) cached_ = interfacesUp();
    return *cached_;
}

void SystemReachability::step(Phase phase, engine::Engine& engine) {
    if (phase != Phase::Input || override_) return;
    double now = engine.time().unscaledTime();
    // checkedAt_ starts at -1e9, so the first step scans at once.
    if (now - checkedAt_ < kRefreshSeconds) return;
    checkedAt_ = now;
    cached_ = interfacesUp();
}

}  // namespace adapters
