// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace app {

/// The spirit companion and the on-screen controls of a level scene. The spirit follows the
/// hero's "targetSpirits" point (made under `hero` when it has none); with no hero yet it waits
/// for the level controller to give it one.
void addSpiritAndControls(engine::Scene& scene, engine::Object* hero);

}  // namespace app
