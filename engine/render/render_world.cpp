// SPDX-License-Identifier: MIT
#include "engine/render/render_world.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/visibility.h"

namespace engine {

namespace {
// Keeps plain pointers to the live renderers, cameras and lights in the order they were added,
// along with the screen size, quality and UI list of the frame. Removal goes through eraseOne,
// which keeps the order of the rest and ignores a pointer that is not listed. Setters clamp or
// reject bad values before storing them, so readers need no checks of their own for those ranges.
template <class T>
void eraseOne(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}
}  // namespace

RenderWorld::RenderWorld() {
    renderers_.reserve(1024);
    hidden_.reserve(64);
}

Camera* RenderWorld::mainCamera() const {
    Camera* best = nullptr;
    // With equal depths the camera added later wins, because of the >=.
    for (Camera* c : cameras_)
        if (!c->targetTexture && (!best || c->depth >= best->depth)) best = c;
    return best;
}

void RenderWorld::setScreenSize(glm::ivec2 s) {
    // A zero height would make screenAspect divide by zero, so the last good size stays.
    if (s.x <= 0 || s.y <= 0) {
        Log::warning("render world: ignoring a screen size of " + std::to_string(s.x) + " x " +
                     std::to_string(s.y));
        return;
    }
    screen_ = s;
}

void RenderWorld::setQuality(const RenderQuality& q) {
    quality_ = q;
    // Out-of-range settings are pulled in, not refused: a scale of 0.1 becomes 0.25, and 9 point
    // lights become 4.
    quality_.renderScale = std::clamp(q.renderScale, RenderQuality::kMinScale, 1.0f);
    quality_.particles = std::clamp(q.particles, 0.0f, 1.0f);
    quality_.pointLights = std::clamp(q.pointLights, 0, 4);
    quality_.shadowMapSize = std::clamp(q.shadowMapSize, 128, 4096);
    renderScale_ = quality_.renderScale;
}

void RenderWorld::setRenderScale(float s) {
    // NaN would pass through the clamp, as its comparisons are all false.
    if (!(s == s)) return;  // NaN
    renderScale_ = std::clamp(s, RenderQuality::kMinScale, 1.0f);
}

// Order matters for renderers only through the draw order of equal transparent items, so a
// swap-free erase keeps it stable.
void RenderWorld::add(Renderer& r) {
    renderers_.push_back(&r);
}
void RenderWorld::remove(Renderer& r) {
    eraseOne(renderers_, &r);
}
void RenderWorld::add(Camera& c) {
    cameras_.push_back(&c);
}
void RenderWorld::remove(Camera& c) {
    eraseOne(cameras_, &c);
}
void RenderWorld::add(Light& l) {
    lights_.push_back(&l);
}
void RenderWorld::remove(Light& l) {
    eraseOne(lights_, &l);
}

void RenderWorld::step(Phase phase, Engine&) {
    if (phase == Phase::EndFrame) ui_.clear();
}

void addRenderSystems(Engine& engine) {
    // Makes a second call harmless: the systems are not added twice.
    if (engine.system<RenderWorld>()) return;
    engine.addSystem<RenderWorld>();
    engine.addSystem<Visibility>();
}

}  // namespace engine
