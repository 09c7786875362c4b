// SPDX-License-Identifier: MIT
#include "enemies/common/spike_dame.h"

#include <algorithm>

#include "enemies/common/spike_strip_model.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"

namespace enemies {

void SpikeDame::onCreate() {
    glm::vec2 size(kDefaultWidth, kDefaultHeight);
    float bottom = -kDefaultHeight * 0.5f;
    if (auto* shape = object().getComponent<gameplay::MapShape>()) {
        if (shape->size.x > 0.0f) size.x = shape->size.x;
        if (shape->size.y > 0.0f)
            size.y = std::min(shape->size.y, kMaxHeight), bottom = -shape->size.y * 0.5f;
    }
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Enemy);
    // The spikes stand on the bottom edge of the rectangle; the collider covers their lower part
    // so that the hero is hurt by the points, not by the air around them.
    engine::Object& model = object().scene().createObject("Model", &object());
    model.transform().setLocalPosition({0.0f, bottom + size.y * 0.5f, 0.0f});
    engine::ModelParts::part(object().scene(), model, "Spikes", {0, 0, 0},
                             SpikeStripModel::mesh(size.x, size.y), engine::ModelParts::character());
    auto& box = object().addComponent<engine::BoxCollider>(glm::vec3(size.x * 0.96f, size.y * 0.7f, 1.0f));
    box.setCenter({0.0f, bottom + size.y * 0.35f, 0.0f});
}

}  // namespace enemies
