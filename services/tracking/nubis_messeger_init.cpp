// SPDX-License-Identifier: MIT
#include "services/tracking/nubis_messeger_init.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/messaging/push_messaging.h"

namespace services {

void NubisMessegerInit::onStart() {
    auto* push = engine().service<engine::PushMessaging>();
    if (!push) return;
    push->onTokenReceived(
        [](const std::string&) { engine::Log::info("Received a push registration token"); });
    push->onMessageReceived(
        [](const engine::PushMessage& m) { engine::Log::info("Received a new message from: " + m.from); });
}

}  // namespace services
