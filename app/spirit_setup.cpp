// SPDX-License-Identifier: MIT
#include "app/spirit_setup.h"

#include "gameplay/controls/controls_canvas.h"
#include "gameplay/spirit/spirit_content.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace app {

void addSpiritAndControls(engine::Scene& scene, engine::Object* hero) {
    engine::Object* anchor = nullptr;
    if (hero) {
        engine::Transform* t = hero->transform().find("targetSpirits");
        if (!t) {
            // The anchor wanders in a small box above its holder: hold it at the hero's shoulders.
            engine::Object& holder = scene.createObject("SpiritPoint", hero);
            holder.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
            t = &scene.createObject("targetSpirits", &holder).transform();
        }
        anchor = &t->object();
    }
    gameplay::buildSpirit(scene, anchor);
    gameplay::buildControls(scene);
}

}  // namespace app
