// SPDX-License-Identifier: MIT
#include "effects/image/bloom_effect.h"

#include <algorithm>

#include "effects/image/effect_shaders.h"
#include "engine/render/color.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace effects {

using engine::RenderTexture;

// Builds the glow in a chain of temporary textures, each half the size of the one before, and
// walks back up the chain before the final blend. `current` is the one texture still owned by the
// loop, and every temporary is released exactly once. The material is made on the first frame and
// its parameters are refreshed on each one.
void BloomEffect::onRenderImage(engine::Graphics& g, RenderTexture& source, RenderTexture* destination) {
    if (!bloom) {
        registerEffectShaders();
        bloom = std::make_shared<engine::Material>(bloomShader);
        bloom->hideAndDontSave = true;
    }
    const float knee = threshold * softThreshold;
    // Packs the soft knee for the prefilter. Threshold 1 and softness 0.5 give a knee of 0.5 and
    // (1, 0.5, 1, 0.5); the small constant avoids dividing by zero when the knee is 0.
    bloom->setVector("_Filter",
                     glm::vec4(threshold, threshold - knee, 2.0f * knee, 0.25f / (knee + 0.00001f)));
    bloom->setFloat("_Intensity", engine::gammaToLinear(intensity));

    int w = source.width() / 2, h = source.height() / 2;
    const auto format = source.format();
    const int levels = std::clamp(iterations, 1, kMaxLevels);
    RenderTexture* current = textures[0] = g.getTemporary(w, h, 0, format);
    g.blit(&source, current, bloom.get(), BoxDownPrefilterPass);

    int i = 1;
    for (; i < levels; ++i) {
        // Stops once the last level is under 4 pixels high: a first level of 20 goes to 10, 5 and
        // 2, then ends whatever `iterations` asks.
        if (h < 4) break;
        w /= 2, h /= 2;
        textures[i] = g.getTemporary(w, h, 0, format);
        g.blit(current, textures[i], bloom.get(), BoxDownPass);
        current = textures[i];
    }
    // The top level is released below as `current`; no entry may point at it afterwards.
    textures[i - 1] = nullptr;
    // `i` was one past the smallest level, which is already `current`, so the climb starts at the
    // level above it.
    for (i -= 2; i >= 0; --i) {
        RenderTexture* level = textures[i];
        textures[i] = nullptr;
        g.blit(current, level, bloom.get(), BoxUpPass);
        g.releaseTemporary(current);
        current = level;
    }

    if (!debug) {
        bloom->setTexture("_SourceTex", &source);
        g.blit(current, destination, bloom.get(), ApplyBloomPass);
        bloom->setTexture("_SourceTex", static_cast<RenderTexture*>(nullptr));
    } else {
        g.blit(current, destination, bloom.get(), DebugBloomPass);
    }
    g.releaseTemporary(current);
}

}  // namespace effects
