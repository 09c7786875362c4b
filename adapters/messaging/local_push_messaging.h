// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/messaging/push_messaging.h"

namespace adapters {

/// The stand-in: registers at once with a token made up for this run; messages come only
/// through deliver().
class LocalPushMessaging : public PushMessaging {
  public:
    void step(Phase phase, engine::Engine& engine) override;

  private:
    bool registered_ = false;
};

}  // namespace adapters
