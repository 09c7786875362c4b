// SPDX-License-Identifier: MIT
#include "app/shell_commands.h"

#include <ostream>

#include "adapters/json/record.h"
#include "app/runner.h"
#include "services/sdk/sdk.h"

namespace app {

// Adds print-config, which writes two records of the service hub as one JSON object to the
// command's output and reports failure through the returned string.
void addShellCommands(Runner& r) {
    r.add("print-config", [](const Runner::Args&, std::ostream& out) -> std::string {
        services::SDK* sdk = services::SDK::Instance();
        // Checked on each run, before anything is written.
        if (!sdk) return "no service hub";
        adapters::json::Json j = adapters::json::Json::object();
        j["valueConfrig"] = adapters::json::toJson(sdk->valueConfrig);
        j["appInform"] = adapters::json::toJson(sdk->appInform);
        out << j.dump() << "\n";
        return {};
    });
}

}  // namespace app
