// SPDX-License-Identifier: MIT
#include "adapters/messaging/push_messaging.h"

namespace adapters {

// Collects listeners, tokens and messages at any time and hands them out in the Input phase of
// step(). A new token listener waits in its own list until a token exists; once told, it joins the
// main list, which is called again only after another setToken().
void PushMessaging::onTokenReceived(TokenListener fn) {
    newTokenListeners_.push_back(std::move(fn));
}
void PushMessaging::onMessageReceived(MessageListener fn) {
    messageListeners_.push_back(std::move(fn));
}
void PushMessaging::deliver(PushMessage message) {
    inbox_.push_back(std::move(message));
}

void PushMessaging::setToken(std::string token) {
    token_ = std::move(token);
    tokenAnnounced_ = false;
}

void PushMessaging::step(Phase phase, engine::Engine&) {
    if (phase != Phase::Input) return;
    if (!token_.empty()) {
        // Listeners added since the last step learn the token that is already known.
        std::vector<TokenListener> fresh = std::move(newTokenListeners_);
        newTokenListeners_.clear();
        if (!tokenAnnounced_) {
            for (auto& l : tokenListeners_) l(token_);
            tokenAnnounced_ = true;
        }
        for (auto& l : fresh) {
            l(token_);
            tokenListeners_.push_back(std::move(l));
        }
    }
    // Emptied before the calls, so a message that a listener delivers waits for the next step.
    auto inbox = std::move(inbox_);
    inbox_.clear();
    for (const auto& m : inbox)
        for (auto& l : messageListeners_) l(m);
}

}  // namespace adapters
