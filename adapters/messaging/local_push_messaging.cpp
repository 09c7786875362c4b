// SPDX-License-Identifier: MIT
#include "adapters/messaging/local_push_messaging.h"

#include "adapters/settings/secret.h"

namespace adapters {

// Makes a random 32-character token on the first Input step, before the base step runs, so
// listeners hear it in that step.
void LocalPushMessaging::step(Phase phase, engine::Engine& engine) {
    if (phase == Phase::Input && !registered_) {
        registered_ = true;
        setToken(Secret::generate(32, "abcdefghijklmnopqrstuvwxyz0123456789"));
    }
    PushMessaging::step(phase, engine);
}

}  // namespace adapters
