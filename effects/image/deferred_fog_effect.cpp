// SPDX-License-Identifier: MIT
#include "effects/image/deferred_fog_effect.h"

#include "effects/image/effect_shaders.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"

namespace effects {

// Fogs the finished frame in a single full-screen pass. The first call creates the material and
// looks up the camera on the same object; each call then recomputes the view rays, so changes to
// the camera or fog settings take effect on the next frame.
void DeferredFogEffect::onRenderImage(engine::Graphics& g, engine::RenderTexture& source,
                                      engine::RenderTexture* destination) {
    if (!fogMaterial) {
        registerEffectShaders();
        deferredCamera = object().getComponent<engine::Camera>();
        vectorArray.assign(4, glm::vec4(0.0f));
        fogMaterial = std::make_shared<engine::Material>(deferredFog);
        fogMaterial->hideAndDontSave = true;
    }
    engine::Camera* cam = deferredCamera.get();
    // Without a camera there are no rays to build, but the destination must still receive the
    // picture.
    if (!cam) {
        g.blit(&source, destination);
        return;
    }
    const float aspect = float(source.width()) / float(std::max(1, source.height()));
    // The corners are taken at the far plane because the shader scales each ray by a depth that is
    // 1 there.
    cam->calculateFrustumCorners({0, 0, 1, 1}, cam->farClip, engine::Camera::Eye::Mono, aspect,
                                 frustumCorners);
    // The engine gives bottom-left, top-left, top-right, bottom-right; the quad's corners go
    // bottom-left, bottom-right, top-left, top-right.
    vectorArray[0] = glm::vec4(frustumCorners[0], 0.0f);
    // Indices 1 to 3 are reordered because the shader mixes 0 with 1 and 2 with 3 across x, then
    // the two results up y.
    vectorArray[1] = glm::vec4(frustumCorners[3], 0.0f);
    vectorArray[2] = glm::vec4(frustumCorners[1], 0.0f);
    vectorArray[3] = glm::vec4(frustumCorners[2], 0.0f);
    fogMaterial->setVectorArray("_FrustumCorners", vectorArray);
    fogMaterial->setColor("_FogColor", fogColor);
    fogMaterial->setFloat("_FogDensity", fogDensity);
    g.blit(&source, destination, fogMaterial.get());
}

}  // namespace effects
