// SPDX-License-Identifier: MIT
#pragma once

namespace app {
class Runner;
/// press, down, up and expect-text: the runner's way into the UI.
void addUiCommands(Runner& runner);
}  // namespace app
