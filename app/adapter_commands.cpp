// SPDX-License-Identifier: MIT
#include "app/adapter_commands.h"

#include <ostream>

#include "adapters/ads/ad_network.h"
#include "adapters/analytics/event_sink.h"
#include "adapters/net/network_reachability.h"
#include "app/runner.h"
#include "engine/core/engine.h"

namespace app {

// Registers script commands that steer or read the adapters. Each handler looks its service up in
// the engine when the command runs, not when it is registered, and reports a missing one. The
// returned text is the error; an empty text means success.
void addAdapterCommands(Runner& r) {
    r.add("ads", [&r](const Runner::Args& a, std::ostream&) -> std::string {
        const char* usage = "usage: ads fill|nofill|close-early|settings";
        if (a.size() != 1) return usage;
        auto* ads = r.engine().system<adapters::AdNetwork>();
        if (!ads) return "no ad network";
        using Mode = adapters::AdNetwork::Mode;
        // The word is compared with the name modeName() gives each mode, so the names have one
        // source; a word that matches none falls through to the usage text.
        for (Mode m : {Mode::Fill, Mode::NoFill, Mode::CloseEarly, Mode::Settings})
            if (a[0] == adapters::AdNetwork::modeName(m)) {
                ads->setMode(m);
                return {};
            }
        return usage;
    });
    r.add("network", [&r](const Runner::Args& a, std::ostream&) -> std::string {
        auto* net = r.engine().system<adapters::NetworkReachability>();
        if (!net) return "no network service";
        if (a.size() == 1 && a[0] == "online")
            net->setOverride(true);
        else if (a.size() == 1 && a[0] == "offline")
            net->setOverride(false);
        else if (a.size() == 1 && a[0] == "system")
            net->setOverride(std::nullopt);
        else
            return "usage: network online|offline|system";
        return {};
    });
    r.add("print-events", [&r](const Runner::Args&, std::ostream& out) -> std::string {
        auto* sink = r.engine().system<adapters::EventSink>();
        if (!sink) return "no event record";
        // expect-events parses everything written here as one JSON document, so this command must
        // print nothing besides the record.
        out << sink->recordJson() << "\n";
        return {};
    });
}

}  // namespace app
