// SPDX-License-Identifier: MIT
#include "app/spirit_setup.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "gameplay/controls/controls_canvas.h"
#include "gameplay/spirit/spirit_content.h"
#include "gameplay/spirit/spirit_point.h"
#include "gameplay/spirit/spirits.h"
#include "hazards/mechanisms/trigger_spring.h"

namespace app {

void addSpiritAndControls(engine::Scene& scene, engine::Object* hero) {
    engine::Object* anchor = nullptr;
    if (hero) {
        engine::Transform* t = hero->transform().find("targetSpirits");
        if (!t) {
            // The anchor wanders in a small box around its holder, above and behind his shoulder.
            engine::Object& holder = scene.createObject("SpiritPoint", hero);
            holder.addComponent<gameplay::SpiritPoint>();
            t = &scene.createObject("targetSpirits", &holder).transform();
        }
        anchor = &t->object();
    }
    engine::Object& spirit = gameplay::buildSpirit(scene, anchor);
    // In the level whose spring hands the spirit over, it waits at the spring even when the
    // player has met it before: exactly one spirit model exists once the spring fires.
    if (scene.engine().findFirst<hazards::TriggerSpring>())
        if (auto* s = spirit.getComponent<gameplay::Spirits>()) {
            s->cantInsSpirit = true;
            s->setEnabled(false);
        }
    gameplay::buildControls(scene);
}

}  // namespace app
