// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace app {

/// Writes the Tiled project (spirit-quest.tiled-project) and its object types (objecttypes.xml)
/// into `folder` from the level-map class registry, so designers see every class with its fields.
/// Returns false with `error` when a file cannot be written.
bool writeTiledProject(const std::string& folder, std::string& error);

}  // namespace app
