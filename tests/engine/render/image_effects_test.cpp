// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "effects/image/deferred_fog_effect.h"
#include "effects/image/depth_of_field_effect.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/render_world.h"
#include "tests/engine/render/recording_graphics.h"

using engine::RenderTexture;
using engine::RenderTextureFormat;
using testing_support::RecordingGraphics;

// Calls two image effects by hand on a recording Graphics double, so the order and targets of
// their blits can be checked without drawing. Depth of field runs as a bare object. The fog reads
// a camera, so it is loaded in a scene on the same object as one. After a single onRenderImage
// call, each test reads the double's lists and the values left on the effect's material.
TEST(DepthOfFieldEffect, PassesTexturesAndRelease) {
    effects::DepthOfFieldEffect dof;
    dof.focusDistance = 7, dof.focusRange = 2, dof.bokehRadius = 5;
    RecordingGraphics g;
    // The odd size shows how halving rounds: 801 x 451 becomes 400 x 225, rounded down.
    RenderTexture src(801, 451, RenderTextureFormat::HdrPacked),
        dst(801, 451, RenderTextureFormat::HdrPacked);
    dof.onRenderImage(g, src, &dst);

    ASSERT_EQ(g.made.size(), 3u);
    // The double keeps every texture it made, so these pointers stay valid although the effect has
    // already released them. The indices follow the order in which the effect asked for them.
    const RenderTexture *coc = g.made[0].get(), *a = g.made[1].get(), *b = g.made[2].get();
    EXPECT_EQ(coc->width(), 801);
    EXPECT_EQ(coc->height(), 451);
    EXPECT_EQ(coc->format(), RenderTextureFormat::RHalf);
    EXPECT_EQ(a->width(), 400);
    EXPECT_EQ(a->height(), 225);
    EXPECT_EQ(b->width(), 400);
    EXPECT_EQ(a->format(), RenderTextureFormat::DefaultHdr)
        << "the blur keeps the circle of confusion in alpha";
    EXPECT_EQ(b->format(), RenderTextureFormat::DefaultHdr);

    ASSERT_EQ(g.blits.size(), 5u);
    // Pass 0 writes the circle of confusion at full size and pass 1 fills the half-size a. Passes
    // 2 and 3 go from a to b and back, since a pass cannot safely read the texture it writes. Pass
    // 4 writes the result to dst.
    const RecordingGraphics::Blit expected[] = {{&src, coc, nullptr, 0},
                                                {&src, a, nullptr, 1},
                                                {a, b, nullptr, 2},
                                                {b, a, nullptr, 3},
                                                {&src, &dst, nullptr, 4}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.blits[i].src, expected[i].src) << "blit " << i;
        EXPECT_EQ(g.blits[i].dst, expected[i].dst) << "blit " << i;
        EXPECT_EQ(g.blits[i].pass, expected[i].pass) << "blit " << i;
        EXPECT_EQ(g.blits[i].material, dof.dofMaterial.get());
    }
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_FocusDistance"), 7.0f);
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_FocusRange"), 2.0f);
    EXPECT_FLOAT_EQ(dof.dofMaterial->getFloat("_BokehRadius"), 5.0f);
    EXPECT_TRUE(g.inUse.empty());
    EXPECT_EQ(dof.dofMaterial->getRenderTexture("_CoCTex"), nullptr)
        << "released textures are not left on the material";
}

TEST(DeferredFogEffect, FrustumCornersInQuadOrder) {
    engine::Engine eng;
    engine::addRenderSystems(eng);
    eng.scenes().addScene("S", [](engine::Scene& s) {
        auto& o = s.createObject("Cam");
        o.addComponent<engine::Camera>().farClip = 100.0f;
        o.addComponent<effects::DeferredFogEffect>();
    });
    eng.scenes().loadNow(0);
    auto* fog = eng.findFirst<effects::DeferredFogEffect>();
    ASSERT_NE(fog, nullptr);
    RecordingGraphics g;
    RenderTexture src(200, 100), dst(200, 100);
    fog->onRenderImage(g, src, &dst);

    ASSERT_EQ(fog->vectorArray.size(), 4u);
    const auto& v = fog->vectorArray;
    // bottom-left, bottom-right, top-left, top-right on the far plane (camera looks down −z).
    const float sx[4] = {-1, 1, -1, 1}, sy[4] = {-1, -1, 1, 1};
    // Multiplying by the expected sign lets one check serve all corners: the bottom-left x is
    // negative, and times -1 it is positive.
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(v[i].x * sx[i], 0.0f) << "corner " << i;
        EXPECT_GT(v[i].y * sy[i], 0.0f) << "corner " << i;
    }
    for (const auto& c : v) EXPECT_FLOAT_EQ(c.z, -100.0f);
    // Corner 1 is bottom-right, with x positive and y negative, so a 200 x 100 source gives -2.
    EXPECT_NEAR(v[1].x / v[1].y, -2.0f, 1e-4f) << "the source's aspect ratio";
    const auto* arr = fog->fogMaterial->getVectorArray("_FrustumCorners");
    ASSERT_NE(arr, nullptr);
    EXPECT_EQ(*arr, v);
    ASSERT_EQ(g.blits.size(), 1u);
    EXPECT_EQ(g.blits[0].pass, -1) << "all passes";
    EXPECT_EQ(fog->deferredCamera.get(), fog->object().getComponent<engine::Camera>());
}
