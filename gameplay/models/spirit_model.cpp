// SPDX-License-Identifier: MIT
#include "gameplay/models/spirit_model.h"

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace gameplay {

using namespace engine;

Object& SpiritModel::build(Scene& scene, Object& parent, const glm::vec3& glow) {
    static const std::shared_ptr<Mesh> mesh = [] {
        MeshBuilder b;
        const glm::vec4 body = rgb(0xe8fbff);
        b.color(body).sphere({0, 0, 0}, 0.2f, 14, 24);
        for (float s : {-1.0f, 1.0f})
            b.pushTRS({s * 0.11f, 0.15f, 0}, {0, 0, -s * 28.0f}).cone({0, -0.02f, 0}, 0.06f, 0.13f, 10).pop();
        // The tail: shrinking puffs trailing back and down.
        for (int i = 1; i <= 3; ++i)
            b.sphere({-0.12f * i - 0.04f, -0.05f * i, -0.02f * i}, 0.13f - 0.03f * i, 8, 12);
        // Dark eyes do not glow: emission follows the vertex colour.
        for (float s : {-1.0f, 1.0f})
            b.color(rgb(0x1b2440))
                .pushTRS({0.06f + s * 0.055f, 0.02f, 0.175f}, {0, 0, 0}, {0.025f, 0.04f, 0.02f})
                .sphere({0, 0, 0}, 1, 6, 10)
                .pop();
        return b.build();
    }();
    Object& model = scene.createObject("Model", &parent);
    // Tinted towards its glow and glowing at half strength, the body keeps its hue through the
    // bloom and the tone mapping instead of burning out to white.
    auto material = ModelParts::glowing(glow * 0.5f);
    const float peak = std::max({glow.r, glow.g, glow.b, 0.001f});
    material->color = glm::vec4(glm::mix(glm::vec3(1.0f), glow / peak, 0.55f), 1.0f);
    Object& body = ModelParts::part(scene, model, "Body", {0, 0, 0}, mesh, std::move(material));
    auto* r = body.getComponent<MeshRenderer>();
    r->castShadows = false;
    r->giEmission = glm::vec4(glow * 0.6f, 1.0f);
    r->giRange = 3.5f;
    return model;
}

}  // namespace gameplay
