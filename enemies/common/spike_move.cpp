// SPDX-License-Identifier: MIT
#include "enemies/common/spike_move.h"

#include <algorithm>

#include "enemies/common/spike_block_model.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"

namespace enemies {

// Builds a kinematic spiked block and sends it sliding between the place where it starts and a
// target point. onCreate settles one size and uses it for both collider and mesh; onStart hands
// the motion to the tween manager, so no per-frame code is needed here.
void SpikeMove::onCreate() {
    float size = kDefaultSize;
    // The block is square, so the shorter side counts: 2 by 1.5 gives 1.5. Unless both sides are
    // positive the default stays.
    if (auto* shape = object().getComponent<gameplay::MapShape>())
        if (shape->size.x > 0.0f && shape->size.y > 0.0f) size = std::min(shape->size.x, shape->size.y);
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Enemy);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    object().addComponent<engine::RigidBody>(s);
    // The box is smaller than the block, 0.765 for a size of 0.9, so the spike tips reach beyond
    // it.
    object().addComponent<engine::BoxCollider>(glm::vec3(size * 0.85f, size * 0.85f, 1.0f));
    engine::Object& model = object().scene().createObject("Model", &object());
    engine::ModelParts::part(object().scene(), model, "Block", {0, 0, 0}, SpikeBlockModel::mesh(size),
                             engine::ModelParts::character());
}

void SpikeMove::onStart() {
    engine::Object* to = point.get();
    if (!to) {
        engine::Log::warning("SpikeMove \"" + object().name() + "\": no point to slide to; it stays");
        return;
    }
    // A yoyo loop takes timeMove each way, so the default 2 s makes a round trip of 4 s.
    if (auto* tweens = engine::TweenManager::current())
        tweens->move(object(), to->transform().position(), timeMove)
            .ease(engine::Ease::Linear)
            .loops(-1, engine::LoopType::Yoyo);
}

}  // namespace enemies
