// SPDX-License-Identifier: MIT
#pragma once

namespace app {
class Runner;
/// ads fill|nofill|close-early|settings, network online|offline|system (what the game sees as
/// internet reachability) and print-events.
void addAdapterCommands(Runner& runner);
}  // namespace app
