// SPDX-License-Identifier: MIT
#include "engine/render/renderer.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/render_world.h"

namespace engine {

// Lists the renderer while enabled; onDisable reads visible_ before resetting it, so that a
// renderer that was in view gets its object noted.
void Renderer::onEnable() {
    if (auto* w = engine().system<RenderWorld>()) w->add(*this);
}

void Renderer::onDisable() {
    if (auto* w = engine().system<RenderWorld>()) {
        w->remove(*this);
        if (visible_) w->noteHidden(object());
    }
    visible_ = false;
}

}  // namespace engine
