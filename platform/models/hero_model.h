// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Object;
class Scene;

/// The hero: a round-headed little adventurer about 0.5 wide and 1.0 tall, feet at y = −0.5 of
/// the object it is built under (the middle of his 1-unit capsule). Parts are children of a
/// "Model" object, named for the animator: Model/Body, Model/Head, Model/ArmL, Model/ArmR,
/// Model/LegL, Model/LegR; arms pivot at the shoulders and legs at the hips. He faces +x,
/// turned a little towards the camera.
class HeroModel {
public:
    static constexpr int kSkinCount = 8;
    struct Palette {
        glm::vec4 tunic, scarf, hair, pants, shoes, skin;
    };
    /// Colours of skins 0–7 (other numbers wrap).
    static const Palette& palette(int skin);
    /// Builds the "Model" subtree under `parent`; returns the Model object. Meshes are shared
    /// per skin, so a crowd of heroes draws instanced.
    /// Builds the model under `parent` with its feet at height `feetY` of the parent (the model's
    /// own origin is at its feet).
    static Object& build(Scene& scene, Object& parent, int skin = 0, float feetY = -0.5f);
};

}  // namespace engine
