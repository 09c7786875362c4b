// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace engine {

class RenderWorld;

/// Base of everything that draws in the world (meshes, sprites, world text, particles). A live
/// renderer is listed in the RenderWorld system; the Visibility system tests its world bounds
/// against every camera each frame and raises onBecameVisible / onBecameInvisible on the
/// components of its object.
///
/// Subclasses that override onEnable/onDisable must call these first.
class Renderer : public Component {
  public:
    enum class Kind { Mesh, Sprite, Text, Particles };
    explicit Renderer(Kind kind) : kind_(kind) {}

    Kind kind() const { return kind_; }
    /// The renderer's box in world space this frame (invalid: draws nothing, never visible).
    virtual Bounds worldBounds() const = 0;
    /// Seen by at least one camera at the last visibility pass.
    bool isVisible() const { return visible_; }

    bool castShadows = true;
    bool receiveShadows = true;
    /// Order among transparent things drawn at the same depth (higher later).
    int sortingOrder = 0;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Visibility;
    Kind kind_;
    bool visible_ = false;
};

}  // namespace engine
