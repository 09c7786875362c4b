// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class Graphics;
class RenderTexture;
class Camera;

/// A full-screen post-process on a camera: put it on the camera's object. After the camera has
/// drawn the world, each live effect of that object runs in component order, getting the frame
/// so far as `source` and writing the next one into `destination` (which may be the screen).
/// An effect must write `destination` on every call (a plain g.blit(source, destination) when
/// it has nothing to do) and release every temporary texture it took in the same call.
class ImageEffect : public Component {
  public:
    virtual void onRenderImage(Graphics& g, RenderTexture& source, RenderTexture* destination) = 0;

    /// What the effect is, so that a lower graphics quality can leave it out (the renderer then
    /// skips its call); effects of kind Other always run.
    enum class Kind { Other, Bloom, Fog, DepthOfField };
    virtual Kind effectKind() const { return Kind::Other; }
    /// A fog effect gives its colour (gamma space) and density (per metre, exponential squared) so
    /// that the renderer can draw the same fog while it lights the meshes; false: it cannot.
    virtual bool fogParameters(glm::vec3& color, float& density) const {
        (void)color, (void)density;
        return false;
    }

    /// The camera this effect runs on (the one on the same object), or nullptr.
    Camera* camera() const;
};

}  // namespace engine
