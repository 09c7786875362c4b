// SPDX-License-Identifier: MIT
#include "gameplay/models/enemy_model.h"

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

// Makes an enemy's look in two steps: a face-and-horns mesh generated once per colour, then a
// fresh "Model" object with its "Body" for this parent. Enemies of equal colour share one mesh,
// which the static map keeps alive for the rest of the program.
Object& EnemyModel::build(Scene& scene, Object& parent, const glm::vec4& color) {
    static std::map<std::uint32_t, std::shared_ptr<Mesh>> cache;
    // Each channel is cut to 0–255 and packed into 24 bits: the default colour gives 158, 71 and
    // 198, so 0x9e47c6. Channels must lie in 0–1, and alpha is not part of the key.
    const std::uint32_t key = static_cast<std::uint32_t>(color.r * 255) << 16 |
                              static_cast<std::uint32_t>(color.g * 255) << 8 |
                              static_cast<std::uint32_t>(color.b * 255);
    // A reference to the map's slot, empty for a new colour, so assigning the built mesh below
    // also fills the cache.
    auto& mesh = cache[key];
    if (!mesh) {
        MeshBuilder b;
        b.color(color)
            .pushTRS({0, -0.02f, 0}, {0, 0, 0}, {1.0f, 0.82f, 0.92f})
            .sphere({0, 0, 0}, 0.42f, 10, 18)
            .pop();
        b.color(color * glm::vec4(0.8f, 0.8f, 0.8f, 1))
            .pushTRS({0, -0.33f, 0}, {0, 0, 0}, {1, 0.25f, 0.9f})
            .sphere({0, 0, 0}, 0.4f, 6, 14)
            .pop();
        // The sign mirrors positions and tilts, giving both halves of the face from one
        // description.
        for (float s : {-1.0f, 1.0f}) {
            b.outline(true)
                .color(rgb(0xfff1d6))
                .pushTRS({s * 0.2f, 0.26f, 0.02f}, {0, 0, -s * 24.0f})
                .cone({0, 0, 0}, 0.07f, 0.2f, 10)
                .pop();
            b.outline(false)
                .color(rgb(0xffffff))
                .pushTRS({s * 0.12f, 0.05f, 0.34f}, {0, s * 18.0f, 0}, {0.085f, 0.09f, 0.05f})
                .sphere({0, 0, 0}, 1, 8, 12)
                .pop();
            // The pupil reaches about z = 0.405 and the white about 0.39, so the pupil shows in
            // front.
            b.color(rgb(0x1d1526))
                .pushTRS({s * 0.105f, 0.035f, 0.385f}, {0, s * 18.0f, 0}, {0.04f, 0.05f, 0.02f})
                .sphere({0, 0, 0}, 1, 6, 10)
                .pop();
            b.color(rgb(0x2b1d33))
                .pushTRS({s * 0.12f, 0.16f, 0.35f}, {0, s * 18.0f, s * 22.0f})
                .box({0, 0, 0}, {0.13f, 0.03f, 0.03f})
                .pop();
            b.color(rgb(0xffffff))
                .pushTRS({s * 0.06f, -0.1f, 0.36f}, {180, 0, 0})
                .cone({0, 0, 0}, 0.025f, 0.06f, 6)
                .pop();
        }
        mesh = b.build();
    }
    Object& model = scene.createObject("Model", &parent);
    model.transform().setLocalEulerAngles({0, -35, 0});
    ModelParts::part(scene, model, "Body", {0, 0, 0}, mesh, ModelParts::character());
    return model;
}

}  // namespace gameplay
