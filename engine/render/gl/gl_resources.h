// SPDX-License-Identifier: MIT
#pragma once

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

namespace engine {
class Mesh;
class Texture;
}  // namespace engine

namespace engine::gl {

/// GPU copies of meshes and textures, uploaded on first use and again when their version
/// changes, dropped when the CPU side is gone. Per-instance attributes (locations 4–10) come
/// from the buffer bound with bindInstances.
class GlResources {
  public:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
        unsigned version = ~0u;
        std::weak_ptr<const Mesh> source;
    };
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    /// The mesh's VAO, ready to draw (uploaded when needed).
    GpuMesh& mesh(const std::shared_ptr<Mesh>& m);
    /// A mesh that lives as long as the renderer (the unit quad).
    GpuMesh& staticMesh(const Mesh& m);
    GLuint texture(const std::shared_ptr<Texture>& t);
    GLuint whiteTexture() const { return white_; }

    /// Points the instance attributes of the bound VAO at `offset` bytes into the instance buffer:
    /// mat4 model (4–7), colour (8), emission (9), parameters (10); 112 bytes each.
    void bindInstances(GLuint buffer, std::size_t offset);
    /// Drops GPU copies whose CPU side is gone (call once a frame).
    void collect();

  private:
    void upload(GpuMesh& g, const Mesh& m);
    struct GpuTexture {
        GLuint id = 0;
        unsigned version = ~0u;
        std::weak_ptr<const Texture> source;
    };
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    std::unordered_map<const Mesh*, GpuMesh> static_;
    std::unordered_map<std::uint64_t, GpuTexture> textures_;
    GLuint white_ = 0;
    int collectTick_ = 0;
};

}  // namespace engine::gl
