// SPDX-License-Identifier: MIT
#include "engine/core/engine.h"

#include <cassert>
#include <cmath>

#include "engine/core/build_scope.h"
#include "engine/core/log.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine() {
    assert(current_ == nullptr && "one engine at a time");
    current_ = this;
    scenes_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    // Scenes go first (their components may still reach systems while they are destroyed).
    // Their objects go while the scene manager is still reachable: hooks that run meanwhile
    // (onDisable, onDestroy) may look other objects up.
    scenes_->active().destroyAll();
    scenes_->persistent().destroyAll();
    scenes_.reset();
    // Newest first: a system may use the ones added before it (a worker that posts to the
    // main-thread dispatcher) until it is gone.
    systemPtrs_.clear();
    while (!systems_.empty()) systems_.pop_back();
    current_ = nullptr;
}

BuildScope::BuildScope(Engine& engine) : engine_(engine) {
    ++engine_.buildDepth_;
}
BuildScope::~BuildScope() {
    if (--engine_.buildDepth_ == 0) engine_.endBuild();
}

void Engine::endBuild() {
    // Index loop: onCreate may create more objects, which are queued behind.
    for (std::size_t i = 0; i < pendingCreate_.size(); ++i) {
        Component* c = pendingCreate_[i].get();
        if (c) c->refreshLive();
    }
    pendingCreate_.clear();
}

template <class F>
void Engine::forEachLive(F&& f) {
    for (Scene* s : {&scenes_->persistent(), &scenes_->active()}) {
        const auto& list = s->components();
        const std::size_t n = list.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = list[i];
            if (c != nullptr && c->live_ && c->started_) f(*c);
        }
    }
}

void Engine::startPass() {
    while (!pendingStart_.empty()) {
        startScratch_.swap(pendingStart_);
        for (auto& ref : startScratch_) {
            Component* c = ref.get();
            if (c == nullptr || c->started_) continue;
            if (!c->live_) continue;  // started when it next becomes live
            c->started_ = true;
            c->onStart();
        }
        startScratch_.clear();
    }
}

void Engine::runSystems(EngineSystem::Phase phase) {
    for (std::size_t i = 0; i < systemPtrs_.size(); ++i) systemPtrs_[i]->step(phase, *this);
}

void Engine::frame(double realSeconds) {
    Engine* outer = current_;
    current_ = this;
    time_.beginFrame(realSeconds);
    runSystems(EngineSystem::Phase::Input);
    startPass();
    const float fixed = time_.fixedDeltaTime();
    while (time_.takeFixedStep()) {
        forEachLive([fixed](Component& c) { c.onFixedUpdate(fixed); });
        runSystems(EngineSystem::Phase::FixedStep);
    }
    startPass();
    const float dt = time_.deltaTime();
    forEachLive([dt](Component& c) { c.onUpdate(dt); });
    routines_.step(time_);
    delayed_.step(time_);
    runSystems(EngineSystem::Phase::Animate);
    forEachLive([dt](Component& c) { c.onLateUpdate(dt); });
    runSystems(EngineSystem::Phase::Visibility);
    runSystems(EngineSystem::Phase::Render);
    scenes_->persistent().collectDestroyed();
    scenes_->active().collectDestroyed();
    scenes_->applyPending();
    runSystems(EngineSystem::Phase::EndFrame);
    current_ = outer;
}

void Engine::run(double seconds) {
    long frames = std::lround(seconds / Time::kDeterministicFrame);
    for (long i = 0; i < frames; ++i) frame(Time::kDeterministicFrame);
}

Object* Engine::find(std::string_view nameOrPath) const {
    for (const Scene* s : {&scenes_->persistent(), &scenes_->active()})
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && o->matchesPath(nameOrPath)) return o.get();
    return nullptr;
}

}  // namespace engine
