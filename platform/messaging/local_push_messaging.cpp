// SPDX-License-Identifier: MIT
#include "platform/messaging/local_push_messaging.h"

#include "platform/settings/secret.h"

namespace engine {

// Makes a random token in the first Input phase and stores it with setToken; every phase then goes
// on to the base class.
void LocalPushMessaging::step(Phase phase, Engine& engine) {
    if (phase == Phase::Input && !registered_) {
        registered_ = true;
        setToken(Secret::generate(32, "abcdefghijklmnopqrstuvwxyz0123456789"));
    }
    PushMessaging::step(phase, engine);
}

}  // namespace engine
