// SPDX-License-Identifier: MIT
#include "engine/models/model_parts.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// Hands out toon materials and hangs mesh-drawing child objects under a parent. vertexColored()
// and character() each build one material on first use and return that same one afterwards, so a
// change made through either shows on everything that draws with it.
const std::shared_ptr<Material>& ModelParts::vertexColored() {
    static const std::shared_ptr<Material> m = std::make_shared<Material>("Toon");
    return m;
}

const std::shared_ptr<Material>& ModelParts::character() {
    static const std::shared_ptr<Material> m = [] {
        auto c = std::make_shared<Material>("Toon");
        c->outlineWidth = 0.012f;
        return c;
    }();
    return m;
}

// Allocates on each call, so two parts share a glowing material only if the caller passes the same
// pointer to both.
std::shared_ptr<Material> ModelParts::glowing(const glm::vec3& glow) {
    auto m = std::make_shared<Material>("Toon");
    m->emission = glm::vec4(glow, 1.0f);
    return m;
}

Object& ModelParts::part(Scene& scene, Object& parent, std::string name, const glm::vec3& pivot,
                         std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    Object& o = scene.createObject(std::move(name), &parent);
    o.transform().setLocalPosition(pivot);
    // A null material falls back to the shared one.
    o.addComponent<MeshRenderer>(std::move(mesh), material ? std::move(material) : vertexColored());
    return o;
}

}  // namespace engine
