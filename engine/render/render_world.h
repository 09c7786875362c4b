// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/weak_ref.h"
#include "engine/render/render_quality.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

class Renderer;
class Camera;
class Light;
class Object;

/// What there is to draw: the live renderers, cameras and lights (they list themselves while
/// active and enabled), the screen size cameras project to, and the frame's UI draw list. Runs
/// without GL, so visibility and layout work in headless runs; the GL backend reads it.
class RenderWorld : public EngineSystem {
  public:
    RenderWorld();

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Light*>& lights() const { return lights_; }
    /// The directional light that shades the world (the first live one), or nullptr.
    Light* mainLight() const { return lights_.empty() ? nullptr : lights_.front(); }
    /// The camera drawn to the screen last (highest depth, no target texture), or nullptr.
    Camera* mainCamera() const;

    /// Drawable size in pixels (the window's; 1280 × 720 in headless runs).
    glm::ivec2 screenSize() const { return screen_; }
    void setScreenSize(glm::ivec2 s);
    float screenAspect() const { return float(screen_.x) / float(screen_.y); }

    /// Whether a renderer draws the frames (windowed and offscreen runs); headless runs compute
    /// only visibility, so work that exists only for the picture can be skipped there.
    bool drawsFrames() const { return drawsFrames_; }
    void setDrawsFrames(bool on) { drawsFrames_ = on; }
    /// What the renderer draws: the player's graphics quality.
    const RenderQuality& quality() const { return quality_; }
    /// Sets the quality; the render scale in force becomes the quality's.
    void setQuality(const RenderQuality& q);
    /// The fraction of the window the 3D scene is drawn at now: the quality's, or less while
    /// dynamic resolution holds it down. Clamped to RenderQuality::kMinScale … 1.
    float renderScale() const { return renderScale_; }
    void setRenderScale(float s);

    /// Filled during the frame by the UI, drawn over the world by the backend, emptied after.
    UiDrawList& ui() { return ui_; }

    void add(Renderer& r);
    void remove(Renderer& r);
    void add(Camera& c);
    void remove(Camera& c);
    void add(Light& l);
    void remove(Light& l);
    /// A renderer that was visible stopped drawing: its object hears onBecameInvisible at the
    /// next visibility pass.
    void noteHidden(Object& o) { hidden_.emplace_back(o); }
    std::vector<WeakRef<Object>>& takeHidden() { return hidden_; }

    void step(Phase phase, Engine& engine) override;

  private:
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    std::vector<WeakRef<Object>> hidden_;
    glm::ivec2 screen_{1280, 720};
    bool drawsFrames_ = false;
    RenderQuality quality_;
    float renderScale_ = 1.0f;
    UiDrawList ui_;
};

/// Adds the render world and the visibility pass: everything headless runs need.
void addRenderSystems(Engine& engine);

}  // namespace engine
