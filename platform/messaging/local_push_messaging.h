// SPDX-License-Identifier: MIT
#pragma once

#include "platform/messaging/push_messaging.h"

namespace engine {

/// The stand-in: registers at once with a token made up for this run; messages come only
/// through deliver().
class LocalPushMessaging : public PushMessaging {
public:
    void step(Phase phase, Engine& engine) override;

private:
    bool registered_ = false;
};

}  // namespace engine
