// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"

namespace adapters {

struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
};

/// Push messaging: a registration token once the device is registered, and incoming messages.
/// Found with engine.system<PushMessaging>(). Listeners run on the main thread, in the Input
/// phase; a listener added after the token came still gets it.
class PushMessaging : public engine::EngineSystem {
  public:
    using TokenListener = std::function<void(const std::string& token)>;
    using MessageListener = std::function<void(const PushMessage&)>;

    void onTokenReceived(TokenListener fn);
    void onMessageReceived(MessageListener fn);
    /// Hands a message in as if it had arrived (tests, the runner, a local sender).
    void deliver(PushMessage message);

    void step(Phase phase, engine::Engine& engine) override;

  protected:
    /// Makes the registration token known (the local stand-in does it on its first step).
    void setToken(std::string token);

  private:
    std::vector<TokenListener> tokenListeners_, newTokenListeners_;
    std::vector<MessageListener> messageListeners_;
    std::vector<PushMessage> inbox_;
    std::string token_;
    bool tokenAnnounced_ = false;
};

}  // namespace adapters
