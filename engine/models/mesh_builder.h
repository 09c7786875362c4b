// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

/// Builds one mesh out of primitives, each in its own colour and placement, so a whole model
/// part is a single draw. Shapes are appended in the builder's current space (push/pop a
/// transform to place, turn or squash them).
class MeshBuilder {
  public:
    MeshBuilder();

    MeshBuilder& color(const glm::vec4& c) {
        color_ = c;
        return *this;
    }
    /// Whether the next shapes get the material's outline (off for details on a surface: eyes, cheeks).
    MeshBuilder& outline(bool on) {
        outline_ = on ? 1.0f : 0.0f;
        return *this;
    }
    /// Multiplies the current space by `m` until the matching pop().
    MeshBuilder& push(const glm::mat4& m);
    MeshBuilder& pushTranslate(const glm::vec3& t);
    /// Translate, then rotate (Euler degrees), then scale.
    MeshBuilder& pushTRS(const glm::vec3& t, const glm::vec3& eulerDeg, const glm::vec3& s = glm::vec3(1.0f));
    MeshBuilder& pop();

    /// A box of `size` centred on `center` whose edges and corners are rounded by `radius`.
    MeshBuilder& roundedBox(const glm::vec3& center, const glm::vec3& size, float radius, int segments = 3);
    MeshBuilder& box(const glm::vec3& center, const glm::vec3& size) {
        return roundedBox(center, size, 0.0f, 1);
    }
    MeshBuilder& sphere(const glm::vec3& center, float radius, int rings = 12, int segments = 20);
    /// Along +y: total height includes both hemispherical ends.
    MeshBuilder& capsule(const glm::vec3& center, float radius, float height, int rings = 6,
                         int segments = 16);
    /// Along +y, centred; closed by flat caps.
    MeshBuilder& cylinder(const glm::vec3& center, float radius, float height, int segments = 16,
                          float topRadius = -1.0f);
    /// Base at `base`, apex `height` above it along +y.
    MeshBuilder& cone(const glm::vec3& base, float radius, float height, int segments = 16);

    /// Appends another mesh's triangles in the current space.
    MeshBuilder& append(const Mesh& m);
    std::size_t vertexCount() const { return mesh_->vertices.size(); }
    /// Finishes the mesh (bounds computed); the builder starts over empty.
    std::shared_ptr<Mesh> build();

  private:
    std::uint32_t vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv = glm::vec2(0.0f));
    void tri(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        tri(a, b, c), tri(a, c, d);
    }

    std::shared_ptr<Mesh> mesh_;
    glm::vec4 color_{1.0f};
    float outline_ = 1.0f;
    void spaceChanged();

    std::vector<glm::mat4> stack_;
    glm::mat3 normalMatrix_{1.0f};  // of the current space
    bool flip_ = false;             // the current space mirrors: turn triangles round
};

}  // namespace engine
