// SPDX-License-Identifier: MIT
#include "engine/animation/animator_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace engine {

// Keeps weak references to animators and advances them in list order during the Animate phase.
// While a step runs, entries are only cleared or appended, and the list is compacted afterwards,
// so the loop's indices stay valid when an animator joins or leaves from within advance().
void AnimatorSystem::add(Animator& animator) {
    for (const auto& a : animators_)
        if (a.get() == &animator) return;
    animators_.emplace_back(animator);
}

void AnimatorSystem::remove(const Animator& animator) {
    for (auto& a : animators_)
        if (a.get() == &animator) a.reset();  // compacted after the step, which may be running
    if (!stepping_) std::erase_if(animators_, [](const WeakRef<Animator>& a) { return !a; });
}

int AnimatorSystem::count() const {
    return static_cast<int>(
        std::count_if(animators_.begin(), animators_.end(), [](const auto& a) { return bool(a); }));
}

void AnimatorSystem::step(Phase phase, Engine& engine) {
    if (phase != Phase::Animate) return;
    const float dt = engine.time().deltaTime();
    const float real = engine.time().unscaledDeltaTime();
    stepping_ = true;
    const std::size_t n = animators_.size();  // those enabled by an event start next frame
    for (std::size_t i = 0; i < n; ++i) {
        // Fetched by index each time, since advance() may grow the vector and move its storage, or
        // clear an entry further on.
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled()) a->advance(a->unscaledTime() ? real : dt);
    }
    stepping_ = false;
    std::erase_if(animators_, [](const WeakRef<Animator>& a) { return !a; });
}

}  // namespace engine
