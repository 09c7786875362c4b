// SPDX-License-Identifier: MIT
#include "gameplay/player/hero_host.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "toolkit/singletons/provided.h"

namespace gameplay {

HeroHost* HeroHost::Live() {
    // The hero asks every frame: the host found once is kept until it is destroyed.
    if (HeroHost* h = toolkit::Provided<HeroHost>::get()) return h;
    engine::Engine* e = engine::Engine::current();
    HeroHost* found = e ? e->findFirst<HeroHost>() : nullptr;
    if (auto* c = dynamic_cast<engine::Component*>(found)) toolkit::Provided<HeroHost>::provide(*c, *found);
    return found;
}

}  // namespace gameplay
