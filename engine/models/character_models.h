// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Object;
class Scene;

/// The spirit companion: a glowing round wisp with little ears and a wispy tail. Its body is
/// emissive (it blooms) and lights what is near it. Built under `parent` as "Model/Body".
class SpiritModel {
public:
    static Object& build(Scene& scene, Object& parent, const glm::vec3& glow = {0.55f, 1.5f, 2.2f});
};

/// A test enemy: a horned blob about 0.8 wide with an angry face, "Model/Body" under `parent`,
/// bottom at y = −0.4 of it.
class EnemyModel {
public:
    static Object& build(Scene& scene, Object& parent, const glm::vec4& color = {0.62f, 0.28f, 0.78f, 1.0f});
};

}  // namespace engine
