// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace engine {

class Object;
class Scene;
class Mesh;
class Material;
class MeshRenderer;

/// Small helpers the stock models share: the shared vertex-coloured toon material and the
/// making of a named part (a child object with a mesh renderer) at its pivot.
class ModelParts {
  public:
    /// One material for every vertex-coloured model, so equal meshes draw instanced.
    static const std::shared_ptr<Material>& vertexColored();
    /// The same look with an ink outline, for characters.
    static const std::shared_ptr<Material>& character();
    /// A glowing variant: emission = vertex colour × `glow` (linear HDR).
    static std::shared_ptr<Material> glowing(const glm::vec3& glow);
    /// A child object `name` of `parent` at local `pivot`, drawing `mesh` with `material`.
    static Object& part(Scene& scene, Object& parent, std::string name, const glm::vec3& pivot,
                        std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material = nullptr);
};

}  // namespace engine
