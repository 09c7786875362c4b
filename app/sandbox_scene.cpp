// SPDX-License-Identifier: MIT
#include "app/sandbox_visuals.h"
#include "app/scene_builders.h"
#include "platform/core/scene.h"

namespace app {

void buildSandboxScene(engine::Scene& scene) {
    scene.createObject("SandboxRoot");
    addSandboxVisuals(scene);
}

}  // namespace app
