// SPDX-License-Identifier: MIT
#include "effects/image/depth_of_field_effect.h"

#include "effects/image/effect_shaders.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace effects {

using engine::RenderTexture;
using engine::RenderTextureFormat;

// Runs five passes over one full-size and two half-size temporaries: signed blur size, downsample,
// bokeh, smoothing and final blend. The material is created on the first frame and reads its
// settings anew on every call. The temporaries live only for this call, so they are unbound from
// the material and released before it returns.
void DepthOfFieldEffect::onRenderImage(engine::Graphics& g, RenderTexture& source,
                                       RenderTexture* destination) {
    if (!dofMaterial) {
        registerEffectShaders();
        dofMaterial = std::make_shared<engine::Material>(dofShader);
        dofMaterial->hideAndDontSave = true;
    }
    dofMaterial->setFloat("_BokehRadius", bokehRadius);
    dofMaterial->setFloat("_FocusDistance", focusDistance);
    dofMaterial->setFloat("_FocusRange", focusRange);

    // One half-float channel is enough, and it can hold the negative values that mark pixels
    // nearer than the focus.
    RenderTexture* coc = g.getTemporary(source.width(), source.height(), 0, RenderTextureFormat::RHalf);
    const int w = source.width() / 2, h = source.height() / 2;
    // The blur keeps each sample's circle of confusion in alpha: these two need it.
    const RenderTextureFormat withAlpha = source.format() == RenderTextureFormat::RGBA8
                                              ? RenderTextureFormat::RGBA8
                                              : RenderTextureFormat::DefaultHdr;
    // Two textures are needed because a pass cannot read the texture it is drawing into; the blur
    // goes from `a` to `b` and the smoothing goes back.
    RenderTexture* a = g.getTemporary(w, h, 0, withAlpha);
    RenderTexture* b = g.getTemporary(w, h, 0, withAlpha);
    dofMaterial->setTexture("_CoCTex", coc);
    // The combine pass reads `a`, so the last half-size pass has to finish there and not in `b`.
    dofMaterial->setTexture("_DoFTex", a);

    // This pass must come first: both the prefilter and the combine sample its result.
    g.blit(&source, coc, dofMaterial.get(), circleOfConfusionPass);
    g.blit(&source, a, dofMaterial.get(), preFilterPass);
    g.blit(a, b, dofMaterial.get(), bokehPass);
    g.blit(b, a, dofMaterial.get(), postFilterPass);
    g.blit(&source, destination, dofMaterial.get(), combinePass);

    // The textures go back to the pool: the material must not keep pointing at them.
    dofMaterial->setTexture("_CoCTex", static_cast<RenderTexture*>(nullptr));
    dofMaterial->setTexture("_DoFTex", static_cast<RenderTexture*>(nullptr));
    g.releaseTemporary(coc);
    g.releaseTemporary(a);
    g.releaseTemporary(b);
}

}  // namespace effects
