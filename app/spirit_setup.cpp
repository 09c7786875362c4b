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
            engine::Object& made = scene.createObject("targetSpirits", hero);
            made.transform().setLocalPosition({0.3f, 0.7f, 0.0f});
            t = &made.transform();
        }
        anchor = &t->object();
    }
    gameplay::buildSpirit(scene, anchor);
    gameplay::buildControls(scene);
}

}  // namespace app
