// SPDX-License-Identifier: MIT
#pragma once

namespace app {
class Runner;
/// ads fill|nofill|close-early|settings and print-events.
void addServiceCommands(Runner& runner);
}  // namespace app
