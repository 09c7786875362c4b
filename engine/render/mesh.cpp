// SPDX-License-Identifier: MIT
#include "engine/render/mesh.h"

#include <atomic>

namespace engine {

namespace {
// Numbers meshes from 1 through an atomic counter, keeps their bounds and version in step with
// edits, and builds the shared unit quad.
std::atomic<std::uint64_t> nextMeshId{1};
}

Mesh::Mesh() : id_(nextMeshId++) {}

void Mesh::changed() {
    // Starts from empty bounds, or removed vertices would still count.
    bounds_ = {};
    for (const auto& v : vertices) bounds_.encapsulate(v.position);
    ++version_;
}

const Mesh& Mesh::quad() {
    static const Mesh q = [] {
        Mesh m;
        const glm::vec3 n(0, 0, 1);
        m.vertices = {{{-0.5f, -0.5f, 0}, n, glm::vec4(1), {0, 0}},
                      {{0.5f, -0.5f, 0}, n, glm::vec4(1), {1, 0}},
                      {{0.5f, 0.5f, 0}, n, glm::vec4(1), {1, 1}},
                      {{-0.5f, 0.5f, 0}, n, glm::vec4(1), {0, 1}}};
        m.indices = {0, 1, 2, 0, 2, 3};
        m.changed();
        return m;
    }();
    // Built once, on the first call.
    return q;
}

}  // namespace engine
