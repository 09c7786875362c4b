// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>

#include "engine/render/image_effect.h"

namespace engine {
class Material;
}

namespace effects {

/// Blurs what is nearer or farther than the focus: a circle of confusion from depth, a bokeh
/// blur at half size, and a blend of sharp and blurred by the circle's size.
class DepthOfFieldEffect : public engine::ImageEffect {
  public:
    static constexpr int circleOfConfusionPass = 0;
    static constexpr int preFilterPass = 1;
    static constexpr int bokehPass = 2;
    static constexpr int postFilterPass = 3;
    static constexpr int combinePass = 4;

    float focusDistance = 10.0f;  ///< metres from the camera that stay sharp
    float focusRange = 3.0f;      ///< metres over which blur grows to full
    float bokehRadius = 4.0f;     ///< blur radius in half-size pixels, 1–10
    std::string dofShader = "Hidden/DepthOfField";
    std::shared_ptr<engine::Material> dofMaterial;

    Kind effectKind() const override { return Kind::DepthOfField; }
    void onRenderImage(engine::Graphics& g, engine::RenderTexture& source,
                       engine::RenderTexture* destination) override;
};

}  // namespace effects
