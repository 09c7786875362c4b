// SPDX-License-Identifier: MIT
#include "gameplay/collectibles/coin_model.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"

namespace gameplay {

// Creates a coin's "Model" object with one glowing body part under the given parent. The mesh of
// two discs and two stars is built on the first call and shared by every later coin, so a change
// to it would show on all of them.
engine::Object& CoinModel::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.color(engine::rgb(0xf0a818))
            .pushTRS({0, 0, 0}, {90, 0, 0})
            .cylinder({0, 0, 0}, 0.25f, 0.08f, 28)
            .pop();
        // The inner disc is narrower but thicker than the outer one (0.1 against 0.08), so it
        // stands out on both faces.
        b.color(engine::rgb(0xffd34a))
            .pushTRS({0, 0, 0}, {90, 0, 0})
            .cylinder({0, 0, 0}, 0.19f, 0.1f, 24)
            .pop();
        // A five-pointed star on each face, from thin cones lying in the face.
        b.outline(false);
        for (float face : {1.0f, -1.0f})
            for (int i = 0; i < 5; ++i) {
                // Five cones from the same centre at 0, 72, 144, 216 and 288 degrees make the
                // points. They sit 0.052 from the middle, just outside the inner disc, and are
                // flattened to a quarter along z.
                const float a = 72.0f * static_cast<float>(i);
                b.color(engine::rgb(0xfff1a6))
                    .pushTRS({0, 0, face * 0.052f}, {0, 0, a}, {1.0f, 1.0f, 0.25f})
                    .cone({0, 0, 0}, 0.045f, 0.13f, 6)
                    .pop();
            }
        b.outline(true);
        return b.build();
    }();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::Object& coin = engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, mesh,
                                                    engine::ModelParts::glowing({0.35f, 0.22f, 0.02f}));
    coin.getComponent<engine::MeshRenderer>()->castShadows = true;
    return model;
}

}  // namespace gameplay
