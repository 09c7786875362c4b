// SPDX-License-Identifier: MIT
#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/render_world.h"

namespace engine {

// Keeps a renderer in the RenderWorld while it is enabled. On disabling, one that was visible also
// has its object noted as hidden, and visible_ is cleared even without that service.
void Renderer::onEnable() {
    if (auto* w = engine().service<RenderWorld>()) w->add(*this);
}

void Renderer::onDisable() {
    if (auto* w = engine().service<RenderWorld>()) {
        w->remove(*this);
        if (visible_) w->noteHidden(object());
    }
    visible_ = false;
}

}  // namespace engine
