// SPDX-License-Identifier: MIT
#pragma once

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

class Runner;

/// The input replay service (always there, idle until a replay starts) and, when the options ask
/// for a recording, the recorder.
void addReplaySystems(engine::Engine& engine, const Options& options);
/// `replay FILE|stop` and `print-replay`.
void addReplayCommands(Runner& runner);

}  // namespace app
