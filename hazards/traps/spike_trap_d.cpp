// SPDX-License-Identifier: MIT
#include "hazards/traps/spike_trap_d.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/layers/layers.h"
#include "hazards/traps/trap_models.h"
#include "toolkit/content/content_mgr.h"

namespace hazards {

// Builds a fixed base with a separate child of spikes and slides only that child along its local
// y. onCreate stores the child in tartget; onStart records its height in poinYStart before it
// starts cycle, which measures each move from there. A lap sinks the spikes, warns with dust and
// peeking tips, then raises them.
void SpikeTrapD::onCreate() {
    const glm::vec2 size = mapSize({2.0f, 1.0f});
    const float bottom = -size.y * 0.5f;
    buildModel("Base", TrapModels::trapBase(size.x)).transform().setLocalPosition({0, bottom, 0});
    engine::Object& spikes = object().scene().createObject("Spikes", &object());
    spikes.transform().setLocalPosition({0, bottom, 0});
    spikes.setTag("Spike");
    spikes.setLayer(gameplay::Layers::Enemy);
    engine::RigidBody::Settings s;
    s.kinematic = true;
    s.useGravity = false;
    spikes.addComponent<engine::RigidBody>(s);
    // The trigger covers y 0.025 to 0.475 above the spikes' origin and moves with them. Sunk and
    // peeking, its top is at -0.7 + 0.18 + 0.475 = -0.045, still below the base's top, while the
    // 0.6 high tips show by 0.08.
    auto& box = spikes.addComponent<engine::BoxCollider>(glm::vec3(size.x * 0.94f, 0.45f, 1.0f));
    box.setCenter({0, 0.25f, 0});
    box.setTrigger(true);
    engine::ModelParts::part(object().scene(), spikes, "Points", {0, 0, 0}, TrapModels::trapSpikes(size.x),
                             engine::ModelParts::character());
    tartget = &spikes;
}

void SpikeTrapD::onStart() {
    if (engine::Object* t = tartget.get()) poinYStart = t->transform().localPosition().y;
    startRoutine(cycle());
}

engine::Routine SpikeTrapD::cycle() {
    co_await engine::wait(timeDelayStart);
    for (;;) {
        engine::Object* spikes = tartget.get();
        auto* tweens = engine::TweenManager::current();
        if (!spikes || !tweens) co_return;
        tweens->moveAxis(*spikes, engine::AxisY, poinYStart + kSunkY, timeMove, engine::Space::Local)
            .ease(engine::Ease::Linear);
        // Counted from the start of the sink. With timeDelayUp 0.6 the warning comes at 0.1 s, so
        // the peek below is delayed by the 0.15 s the sink still needs.
        co_await engine::wait(timeDelayUp - 0.5f);
        if (isSeen()) {
            playSound("spikeUp");
            if (auto* content = toolkit::ContentMgr::Instance())
                if (engine::Object* dust =
                        content->GetItem("DustDirty", transform().position(), glm::quat(1, 0, 0, 0)))
                    dust->transform().setLocalScale(glm::vec3(1.5f));
        }
        // The tips show before the spikes rise: a player who sees them knows what comes (once the
        // spikes are down, when the warning comes early).
        if ((spikes = tartget.get()))
            tweens->moveAxis(*spikes, engine::AxisY, poinYStart + kSunkY + kPeek, 0.15f, engine::Space::Local)
                .delay(std::max(0.0f, timeMove - std::max(0.0f, timeDelayUp - 0.5f)));
        co_await engine::wait(timeMove + 0.5f);
        if (!(spikes = tartget.get())) co_return;
        tweens->moveAxis(*spikes, engine::AxisY, poinYStart, timeMove, engine::Space::Local)
            .ease(engine::Ease::Linear);
        // Waits out the rise too, so the spikes stand for the full timeDelayDown. A default lap
        // takes 1.0 + 0.75 + 1.75 = 3.5 s.
        co_await engine::wait(timeDelayDown + timeMove);
    }
}

}  // namespace hazards
