// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// Registers the templates of the spirit and its shots: "Content/bullet", "Content/bloodFx"
/// and one model per catalogue spirit ("Spirits/Wisp" …). Safe to call more than once.
void registerSpiritContent();

/// The glow (linear HDR emission) of a spirit model by catalogue name; an unknown name glows cyan.
glm::vec3 spiritGlow(const char* name);

/// The level's "Spirit": the companion with its detection volume (a trigger circle tagged
/// "Spirits" on the Spirit layer that sees targets about 12 units away), following `anchor`
/// when given. Until the frontier reaches level 3 the spirit is not given yet: it is disabled
/// and makes no model, and the level's spring trigger hands it over (enables it and calls
/// SetSpiritSkin).
engine::Object& buildSpirit(engine::Scene& scene, engine::Object* anchor = nullptr);

}  // namespace gameplay
