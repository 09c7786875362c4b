// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/frustum.h"

namespace engine {

class RenderTexture;
class ImageEffect;

/// A perspective camera. It looks along its object's local −z axis with +y up, so a camera at
/// z > 0 facing the origin sees the play plane (x to the right, y up) the way the player does.
class Camera : public Component {
  public:
    enum class Clear { SkyGradient, SolidColor, DepthOnly };

    float fieldOfView = 50.0f;  ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 400.0f;
    Clear clear = Clear::SkyGradient;
    glm::vec4 backgroundColor{0.45f, 0.7f, 0.95f, 1.0f};  ///< SolidColor clear (gamma space)
    glm::vec4 skyTop{0.36f, 0.62f, 0.95f, 1.0f};          ///< SkyGradient: zenith, horizon, below
    glm::vec4 skyHorizon{0.78f, 0.9f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.95f, 0.93f, 0.85f, 1.0f};
    /// Cameras draw in increasing depth; the highest without a target texture is the main one.
    float depth = 0.0f;
    /// Draws into this texture instead of the screen (portraits in menus, mirrors).
    std::shared_ptr<RenderTexture> targetTexture;
    /// Draws in a high-range target (glows above 1 bloom); off: a plain 8-bit one.
    bool allowHdr = true;

    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix(float aspect) const;
    /// The view volume for a target of this aspect ratio.
    Frustum frustum(float aspect) const;
    /// World point → pixel position with y down from the top (UI coordinates); z is view depth.
    glm::vec3 worldToScreen(const glm::vec3& world, glm::ivec2 screen) const;
    /// Ray through a pixel (y down): origin and unit direction in world space.
    void screenRay(glm::vec2 pixel, glm::ivec2 screen, glm::vec3& origin, glm::vec3& dir) const;

    enum class Eye { Mono, Left, Right };
    /// Corners of the view volume's cross-section at view distance `z` for a viewport rectangle
    /// (x, y, w, h in 0–1), in camera space: bottom-left, top-left, top-right, bottom-right.
    void calculateFrustumCorners(const glm::vec4& viewport, float z, Eye eye, float aspect,
                                 std::array<glm::vec3, 4>& out) const;

    /// The image effects on this camera's object, in component order.
    void imageEffects(std::vector<ImageEffect*>& out) const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
