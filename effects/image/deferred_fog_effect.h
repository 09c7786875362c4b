// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/render/image_effect.h"

namespace engine {
class Material;
class Camera;
}  // namespace engine

namespace effects {

/// Distance fog applied after the world is drawn, from the depth buffer: each pixel's view
/// ray comes from the far-plane corners of the camera, its distance from the ray and depth.
/// The sky is left clear.
class DeferredFogEffect : public engine::ImageEffect {
  public:
    std::string deferredFog = "Hidden/DeferredFog";
    std::shared_ptr<engine::Material> fogMaterial;
    engine::WeakRef<engine::Camera> deferredCamera;
    std::array<glm::vec3, 4> frustumCorners{};
    std::vector<glm::vec4> vectorArray;

    glm::vec4 fogColor{0.78f, 0.88f, 1.0f, 1.0f};  ///< gamma space
    float fogDensity = 0.015f;                     ///< per metre (exponential squared)

    Kind effectKind() const override { return Kind::Fog; }
    bool fogParameters(glm::vec3& color, float& density) const override {
        color = glm::vec3(fogColor), density = fogDensity;
        return true;
    }
    void onRenderImage(engine::Graphics& g, engine::RenderTexture& source,
                       engine::RenderTexture* destination) override;
};

}  // namespace effects
