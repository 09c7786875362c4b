// SPDX-License-Identifier: MIT
#include "platform/review/review_service.h"

namespace engine {

// Runs the waiting callbacks in the Input phase. The swap comes first, so anything added to later_
// meanwhile waits for the next one.
void ReviewService::step(Phase phase, Engine&) {
    if (phase != Phase::Input) return;
    running_.swap(later_);
    for (auto& fn : running_) fn();
    running_.clear();
}

}  // namespace engine
