// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// print-config: the service hub's active records, {"valueConfrig":{…},"appInform":{…}}.
void addShellCommands(Runner& runner);

}  // namespace app
