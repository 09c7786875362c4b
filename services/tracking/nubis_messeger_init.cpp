// SPDX-License-Identifier: MIT
#include "services/tracking/nubis_messeger_init.h"

#include "adapters/messaging/push_messaging.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace services {

// Registers two listeners with push messaging at start, if the engine has that system; both just
// write to the log, a token without its value and a message with its sender.
void NubisMessegerInit::onStart() {
    auto* push = engine().system<adapters::PushMessaging>();
    if (!push) return;
    push->onTokenReceived(
        [](const std::string&) { engine::Log::info("Received a push registration token"); });
    push->onMessageReceived(
        [](const adapters::PushMessage& m) { engine::Log::info("Received a new message from: " + m.from); });
}

}  // namespace services
