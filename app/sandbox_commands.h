// SPDX-License-Identifier: MIT
#pragma once

namespace app {
class Runner;
/// sandbox [CASE …] (load the Sandbox with only these cases; none: all) and print-sandbox.
void addSandboxCommands(Runner& runner);
}  // namespace app
