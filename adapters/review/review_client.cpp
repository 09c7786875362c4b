// SPDX-License-Identifier: MIT
#include "adapters/review/review_client.h"

namespace adapters {

// Runs queued callbacks in the Input phase; the swap leaves newly queued ones for later.
void ReviewClient::step(Phase phase, engine::Engine&) {
    if (phase != Phase::Input) return;
    running_.swap(later_);
    for (auto& fn : running_) fn();
    running_.clear();
}

}  // namespace adapters
