// SPDX-License-Identifier: MIT
#include "gameplay/story/test_fly.h"

#include <span>

#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"

namespace gameplay {

// Collects world positions once at creation, skipping unset points, and replays a tween through
// them on each enable.
void TestFly::onCreate() {
    path.clear();
    path.push_back(transform().position());
    for (auto* p : {&point1, &point2, &point3})
        if (engine::Object* o = p->get()) path.push_back(o->transform().position());
}

void TestFly::onEnable() {
    auto* tweens = engine::TweenManager::current();
    if (!tweens || path.size() < 2) return;
    // Back to the start, so a repeated flight covers the whole path; the tween therefore receives
    // just the remaining points.
    transform().setPosition(path.front());
    tweens->path(object(), std::span<const glm::vec3>(path).subspan(1), kSeconds, engine::Space::World,
                 kResolution);
}

}  // namespace gameplay
