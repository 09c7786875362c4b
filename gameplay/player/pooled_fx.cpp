// SPDX-License-Identifier: MIT
#include "gameplay/player/pooled_fx.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/render/particle_system.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

void PooledFx::onEnable() {
    // The pool places the item after enabling it: the burst waits for the first frame.
    age_ = 0.0f;
    started_ = false;
    if (engine::ParticleSystem* ps = particles.get()) ps->clear();
    if (engine::Object* p = pop.get()) {
        p->transform().setLocalPosition(glm::vec3(0.0f));
        p->transform().setLocalScale(glm::vec3(0.0f));
    }
}

void PooledFx::onUpdate(float dt) {
    if (!started_) {
        started_ = true;
        if (engine::ParticleSystem* ps = particles.get()) ps->emit(burst);
        if (auto* content = toolkit::ContentMgr::Instance()) {
            if (content->pool().isSpawned(object()))
                content->Despaw(&object(), lifetime);
            else
                object().destroy();  // made outside the pool: nobody takes it back
        }
        return;
    }
    age_ += dt;
    if (engine::Object* p = pop.get()) {
        const float t = std::clamp(age_ / std::max(lifetime, 0.01f), 0.0f, 1.0f);
        // Pops up quickly to full size, then shrinks away while it rises.
        const float s = t < 0.15f ? t / 0.15f * 1.15f : 1.15f * (1.0f - (t - 0.15f) / 0.85f);
        p->transform().setLocalScale(glm::vec3(std::max(s, 0.0f)));
        p->transform().setLocalPosition(popRise * age_);
    }
}

}  // namespace gameplay
