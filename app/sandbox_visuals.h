// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Scene;
}

namespace app {

/// Dresses the Sandbox: models and renderers for the physics objects found by name (Hero,
/// Ground, Slope, OneWayPlatform, MovingPlatform, Box, Wall; simple stand-ins when absent),
/// the sun, a camera that follows the hero with bloom, depth of field and fog, the spirit
/// hovering beside him, particles, a test enemy with its heart bar, floating text, scenery
/// and the UI overlay.
void addSandboxVisuals(engine::Scene& scene);

}  // namespace app
