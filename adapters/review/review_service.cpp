// SPDX-License-Identifier: MIT
#include "adapters/review/review_service.h"

namespace adapters {

// Delivers queued callbacks in the Input phase, swapping first so new ones wait a frame.
void ReviewService::step(Phase phase, engine::Engine&) {
    if (phase != Phase::Input) return;
    running_.swap(later_);
    for (auto& fn : running_) fn();
    running_.clear();
}

}  // namespace adapters
