// SPDX-License-Identifier: MIT
#include "app/tiled_project.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/level_classes.h"
#include "engine/tiled/component_classes.h"

namespace app {

// Registers the level classes into the shared registry, then renders that registry twice, as
// project JSON and as object types XML, overwriting both files in the folder.
bool writeTiledProject(const std::string& folder, std::string& error) {
    auto& classes = engine::ComponentClasses::instance();
    registerAllLevelClasses(classes);
    const std::filesystem::path dir(folder);
    std::error_code ec;
    // The error code overload does not throw; a folder that could not be made leaves the streams
    // below unopened, and the final check reports that.
    std::filesystem::create_directories(dir, ec);
    const char* typesFile = "objecttypes.xml";
    std::ofstream project(dir / "spirit-quest.tiled-project", std::ios::trunc);
    project << classes.tiledProject(typesFile).dump(4) << "\n";
    std::ofstream types(dir / typesFile, std::ios::trunc);
    types << classes.tiledObjectTypesXml();
    if (!project.flush() || !types.flush()) {
        error = "cannot write the Tiled project into " + folder;
        return false;
    }
    return true;
}

}  // namespace app
