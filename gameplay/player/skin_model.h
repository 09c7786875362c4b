// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

#include "data/catalogues/skins_data.h"

namespace engine {
class Mesh;
class Object;
class Scene;
}  // namespace engine

namespace gameplay {

/// Makes the hero's model for a skin of the catalogue: a round-headed figure whose skins with a
/// material (the colour variants) take the material's colours, and whose other skins each have
/// their own colours and headgear. The model is also the hero's ragdoll: every part is a body of
/// its own on the Ragdoll layer, frozen and without active colliders until the hero dies.
///
/// Layout (under the model's root object "Skin"): Animator, SkinRig, SkinPlayer on the root;
/// "Model" (origin at the feet, the ragdoll's root, with the torso's body) and its parts
/// "Body", "Head", "ArmL", "ArmR", "LegL", "LegR" with their joints as origins.
class SkinModel {
  public:
    struct Palette {
        glm::vec4 tunic, scarf, hair, pants, shoes, skin;
    };
    struct Meshes {
        std::shared_ptr<engine::Mesh> body, head, arm, leg;
    };

    /// The model template path of a skin entry ("Skins/Hero"), or the base model's.
    static std::string templateOf(const data::SkinInform* entry);
    /// The colours of skin `id`: the entry's material when it has one, else the skin's own.
    static Palette paletteOf(int id, const std::optional<data::SkinMaterial>& material);
    /// The part meshes of skin `id` dressed in `palette` (cached per id and palette).
    static const Meshes& meshes(int id, const Palette& palette);

    /// The part meshes skin `id` is built with: its catalogue material's colours, else its own.
    static const Meshes& meshesOf(int id);

    /// Builds the model of skin `id` under `parent` (its feet at the parent's origin), or as a
    /// root object when there is no parent.
    static engine::Object& build(engine::Scene& scene, engine::Object* parent, int id);
    /// Only the look of skin `id`: the "Model" object and its parts under `parent`, feet at the
    /// parent's origin, the same meshes and layout as `build` but without animator, ragdoll or
    /// dressing. Where a skin is shown outside a level; an animator on `parent` drives the parts.
    static engine::Object& buildLook(engine::Scene& scene, engine::Object& parent, int id);

    /// The catalogue entry of skin `id`, when the catalogues are loaded and the id exists.
    static const data::SkinInform* entry(int id);
    /// "#RRGGBB" as a colour; anything else gives `fallback`.
    static glm::vec4 parseColor(const std::string& hex, const glm::vec4& fallback);
};

}  // namespace gameplay
