// SPDX-License-Identifier: MIT
#include "app/sandbox_commands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "app/runner.h"
#include "app/sandbox_case.h"
#include "engine/core/engine.h"

namespace app {

// Registers two runner commands: one stores the requested cases and then loads the Sandbox through
// the same runner, the other prints every case as one line of JSON.
void addSandboxCommands(Runner& runner) {
    runner.add("sandbox", [&runner](const Runner::Args& a, std::ostream& out) {
        // All names are checked before chosen() changes, so one unknown name leaves the previous
        // choice intact.
        for (const std::string& name : a)
            if (!SandboxCase::find(name))
                return "no Sandbox case \"" + name + "\" (print-sandbox lists them)";
        SandboxCase::chosen() = a;
        return runner.execute("load Sandbox", out);
    });
    runner.add("print-sandbox", [](const Runner::Args&, std::ostream& out) {
        nlohmann::ordered_json cases = nlohmann::ordered_json::array();
        for (const SandboxCase& c : SandboxCase::all()) cases.push_back({{"name", c.name}, {"doc", c.doc}});
        out << nlohmann::ordered_json{{"cases", cases}}.dump() << "\n";
        return std::string();
    });
}

}  // namespace app
