// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/render/image_effect.h"

namespace engine {
class Material;
}

namespace effects {

/// Glow around bright pixels: the frame is thresholded and box-filtered down a pyramid of
/// half-size levels, added back up, then blended over the source.
class BloomEffect : public engine::ImageEffect {
  public:
    static constexpr int BoxDownPrefilterPass = 0;
    static constexpr int BoxDownPass = 1;
    static constexpr int BoxUpPass = 2;
    static constexpr int ApplyBloomPass = 3;
    static constexpr int DebugBloomPass = 4;
    static constexpr int kMaxLevels = 16;

    std::string bloomShader = "Hidden/Bloom";  ///< ShaderLibrary name, five passes as above
    float intensity = 1.0f;                    ///< strength of the glow, gamma space
    int iterations = 4;                        ///< downsampling levels, 1–16
    float threshold = 1.0f;                    ///< brightness above which pixels glow
    float softThreshold = 0.5f;                ///< knee softness, 0–1
    bool debug = false;                        ///< show the glow alone

    /// The pyramid levels of the current frame (empty between frames).
    std::array<engine::RenderTexture*, kMaxLevels> textures{};
    /// Made from bloomShader on first use; hidden and not saved.
    std::shared_ptr<engine::Material> bloom;

    Kind effectKind() const override { return Kind::Bloom; }
    void onRenderImage(engine::Graphics& g, engine::RenderTexture& source,
                       engine::RenderTexture* destination) override;
};

}  // namespace effects
