// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace app {

/// A screen that names a scene still to come and leads back home (homeButton).
void buildNotice(engine::Scene& scene, const char* rootName, const std::string& title);

}  // namespace app
