// SPDX-License-Identifier: MIT
#include "engine/render/gl/gl_resources.h"

#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

// Caches GL copies of meshes and textures, so a draw asks for an object and gets GL names whose
// contents are up to date. Each lookup compares the stored version with the source's and uploads
// again only when they differ. Shared meshes and textures are keyed by id and also hold a
// reference that can expire, which the periodic sweep uses to free what the program has let go.
// Static meshes are keyed by address and stay until destruction. Per-instance attributes are
// pointed at a separate buffer after the mesh's vertex array is bound.
GlResources::GlResources() {
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    const unsigned char px[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    // The default minifying filter expects mipmaps; with only level 0 present the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Needs the GL context to be current, since it deletes GL names directly.
GlResources::~GlResources() {
    auto drop = [](GpuMesh& g) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vbo);
        glDeleteBuffers(1, &g.ibo);
    };
    for (auto& [k, g] : meshes_) drop(g);
    for (auto& [k, g] : static_) drop(g);
    for (auto& [k, t] : textures_) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &white_);
}

// The first upload creates the names and records the attribute layout in the vertex array; later
// ones only replace the data. Either way the mesh's vertex array is left bound.
void GlResources::upload(GpuMesh& g, const Mesh& m) {
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = sizeof(MeshVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        glEnableVertexAttribArray(11);
        glVertexAttribPointer(11, 1, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(MeshVertex, outline)));
        // Slots 4 to 10 advance once per instance. They get no pointer here: bindInstances must
        // supply one before an instanced draw.
        for (GLuint a = 4; a <= 10; ++a) {
            glEnableVertexAttribArray(a);
            glVertexAttribDivisor(a, 1);
        }
    } else {
        glBindVertexArray(g.vao);
        // The array buffer binding is not part of the vertex array state, so it may still be the
        // instance buffer and must be set again before the data upload.
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    }
    // This replaces the whole store, so the vertex count may change freely; the attribute pointers
    // refer to the buffer name and stay valid.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(MeshVertex)),
                 m.vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    // Counts indices, not triangles: two triangles give 6.
    g.count = static_cast<GLsizei>(m.indices.size());
    g.version = m.version();
}

// Binds a vertex array only when it uploads, so callers must bind the returned one themselves.
GlResources::GpuMesh& GlResources::mesh(const std::shared_ptr<Mesh>& m) {
    GpuMesh& g = meshes_[m->id()];
    if (g.version != m->version()) {
        upload(g, *m);
        g.source = m;
    }
    return g;
}

// The address is the key, so the mesh must stay in place while its entry is in use; collect never
// visits these entries.
GlResources::GpuMesh& GlResources::staticMesh(const Mesh& m) {
    GpuMesh& g = static_[&m];
    if (g.version != m.version()) upload(g, m);
    return g;
}

// A null texture gives the white texel, which leaves a colour multiplied by it unchanged. The
// returned name is not necessarily bound.
GLuint GlResources::texture(const std::shared_ptr<Texture>& t) {
    if (!t) return white_;
    GpuTexture& g = textures_[t->id()];
    if (g.version != t->version()) {
        if (!g.id) glGenTextures(1, &g.id);
        glBindTexture(GL_TEXTURE_2D, g.id);
        // Rows are tightly packed. With the default alignment of 4, a one-channel row 5 pixels
        // wide would be read as 8 bytes and skew the image.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        if (t->format() == Texture::Format::Alpha8) {
            // One channel in memory; shaders still see white with that alpha.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, t->width(), t->height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                         t->pixels().data());
            const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->width(), t->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         t->pixels().data());
        }
        // Filter and wrap are read only during an upload, so changing them takes effect with the
        // next version change.
        const GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = t->repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        g.version = t->version();
        g.source = t;
    }
    return g.id;
}

// Writes into the currently bound vertex array, so the mesh's must be bound first. The offset is
// in bytes: instance 3 starts at 3 * 112 = 336.
void GlResources::bindInstances(GLuint buffer, std::size_t offset) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // 28 floats match the renderer's Instance: a 16-float matrix in slots 4 to 7, then three vec4
    // in slots 8 to 10. Both sides must change together.
    const GLsizei stride = 28 * sizeof(float);
    for (GLuint i = 0; i < 7; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset + i * 4 * sizeof(float)));
}

void GlResources::collect() {
    // After a reset, 119 calls return at once and the 120th sweeps, so a released object can keep
    // its GL memory for a while.
    if (++collectTick_ < 120) return;
    collectTick_ = 0;
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteBuffers(1, &it->second.ibo);
            // Erasing yields the next entry, so the iterator advances only in the other branch.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::gl
