// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "app/options.h"

namespace engine {
class Engine;
}

namespace app {

/// The folder for settings, events and (later) saves: --data-dir, or a fixed folder under the
/// system's temporary directory until the storage layer provides the real default.
std::filesystem::path dataFolder(const Options& options);

/// Adds the outside-service stand-ins (settings, HTTP, remote configuration, analytics,
/// attribution, push messaging, reachability, rewarded video, browser, review prompt),
/// configured from settings.json.
/// Needs the MainThreadDispatcher to be added first.
void addAdapters(engine::Engine& engine, const Options& options);

}  // namespace app
