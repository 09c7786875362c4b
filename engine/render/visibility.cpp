// SPDX-License-Identifier: MIT
#include "engine/render/visibility.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_world.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
// Works out which renderers are in view of at least one camera and tells the components on their
// objects when that answer flips. step collects one frustum per camera, stores each changed answer
// in visible_ and queues the renderer in changed_, and only then calls hooks through raise: first
// for the objects the world lists as hidden, then for the queued renderers.
template <class F>
void raise(Object& o, F&& hook) {
    // Index loop: a hook may add components to the object.
    const auto& comps = o.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->isActiveAndEnabled()) hook(*c);
    }
}
}  // namespace

void Visibility::step(Phase phase, Engine& engine) {
    if (phase != Phase::Visibility) return;
    auto* world = engine.system<RenderWorld>();
    if (!world) return;

    frusta_.clear();
    for (const Camera* cam : world->cameras()) {
        float aspect = world->screenAspect();
        if (cam->targetTexture)
            aspect = float(cam->targetTexture->width()) / float(std::max(1, cam->targetTexture->height()));
        frusta_.push_back(cam->frustum(aspect));
    }

    // Decide first, then raise: hooks may enable, disable or destroy renderers.
    changed_.clear();
    for (Renderer* r : world->renderers()) {
        bool seen = false;
        // Without a camera seen stays false, so each renderer that was visible is queued as having
        // become invisible.
        if (!frusta_.empty()) {
            const Bounds b = r->worldBounds();
            for (const auto& f : frusta_)
                if (f.intersects(b)) {
                    seen = true;
                    break;
                }
        }
        if (seen != r->visible_) {
            r->visible_ = seen;
            changed_.emplace_back(r);
        }
    }

    auto& hidden = world->takeHidden();
    for (std::size_t i = 0; i < hidden.size(); ++i)
        if (Object* o = hidden[i].get()) raise(*o, [](Component& c) { c.onBecameInvisible(); });
    hidden.clear();

    for (auto& ref : changed_) {
        // An earlier hook may have destroyed or disabled this renderer since it was queued; the
        // weak reference then gives null or the live test fails, and its own hook is skipped.
        Renderer* r = ref.get();
        if (!r || !r->isActiveAndEnabled()) continue;
        if (r->visible_)
            raise(r->object(), [](Component& c) { c.onBecameVisible(); });
        else
            raise(r->object(), [](Component& c) { c.onBecameInvisible(); });
    }
}

}  // namespace engine
