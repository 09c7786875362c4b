// SPDX-License-Identifier: MIT
#include "effects/image/bloom_effect.h"

#include <gtest/gtest.h>

#include "engine/render/color.h"
#include "engine/render/material.h"
#include "tests/engine/render/recording_graphics.h"

using effects::BloomEffect;
using engine::RenderTexture;
using testing_support::RecordingGraphics;

namespace {

// Runs the bloom effect against a recording graphics object, so that the order of its passes and
// the lifetime of its temporary textures can be checked without drawing. A run takes an HDR source
// and a destination in the default format. The recorder then lists the textures made, the blits in
// order, and what is still in use. The tests trace the chain of shrinking and growing levels, the
// values handed to the material, and the limits on the number of levels.
struct BloomRun {
    RecordingGraphics g;
    RenderTexture src;
    RenderTexture dst;
    BloomRun(int w, int h) : src(w, h, engine::RenderTextureFormat::DefaultHdr), dst(w, h) {}
    void run(BloomEffect& bloom) { bloom.onRenderImage(g, src, &dst); }
};

}  // namespace

TEST(BloomEffect, OneIterationPrefiltersToHalfSizeThenApplies) {
    BloomEffect bloom;
    bloom.iterations = 1;
    BloomRun r(1280, 720);
    r.run(bloom);
    ASSERT_EQ(r.g.made.size(), 1u);
    EXPECT_EQ(r.g.made[0]->width(), 640);
    EXPECT_EQ(r.g.made[0]->height(), 360);
    EXPECT_EQ(r.g.made[0]->format(), engine::RenderTextureFormat::DefaultHdr)
        << "levels take the source's format";
    ASSERT_EQ(r.g.blits.size(), 2u);
    EXPECT_EQ(r.g.blits[0].src, &r.src);
    EXPECT_EQ(r.g.blits[0].dst, r.g.made[0].get());
    EXPECT_EQ(r.g.blits[0].pass, BloomEffect::BoxDownPrefilterPass);
    EXPECT_EQ(r.g.blits[1].src, r.g.made[0].get());
    EXPECT_EQ(r.g.blits[1].dst, &r.dst);
    EXPECT_EQ(r.g.blits[1].pass, BloomEffect::ApplyBloomPass);
    EXPECT_TRUE(r.g.inUse.empty());
    // Also rules out a texture given back twice or one that the recorder never handed out, which
    // an empty in-use list alone would not show.
    EXPECT_EQ(r.g.doubleReleases + r.g.foreignReleases, 0);
}

TEST(BloomEffect, TenIterationsOn720StopBelowFourPixels) {
    BloomEffect bloom;
    bloom.iterations = 10;
    BloomRun r(1280, 720);
    r.run(bloom);
    std::vector<int> heights;
    for (const auto& t : r.g.made) heights.push_back(t->height());
    // Halving rounds down, as in 45 to 22 and 5 to 2. The chain ends with the first level under 4,
    // so 8 of the 10 requested are made.
    EXPECT_EQ(heights, (std::vector<int>{360, 180, 90, 45, 22, 11, 5, 2}));

    // Down: prefilter, then seven box-downs; up: seven box-ups from the top back to level 0.
    ASSERT_EQ(r.g.blits.size(), 1u + 7u + 7u + 1u);
    // Blit 0 is the prefilter into level 0, so blit i reads level i - 1 and writes level i.
    for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(r.g.blits[i].pass, BloomEffect::BoxDownPass);
        EXPECT_EQ(r.g.blits[i].src, r.g.made[i - 1].get());
        EXPECT_EQ(r.g.blits[i].dst, r.g.made[i].get());
    }
    for (int k = 0; k < 7; ++k) {
        // The way up starts at blit 8: k = 0 goes from level 7 to 6, and k = 6 is blit 14, from
        // level 1 to 0. Blit 15 is the final apply.
        const auto& b = r.g.blits[8 + k];
        EXPECT_EQ(b.pass, BloomEffect::BoxUpPass);
        EXPECT_EQ(b.src, r.g.made[7 - k].get());
        EXPECT_EQ(b.dst, r.g.made[6 - k].get());
    }
    EXPECT_EQ(r.g.blits.back().pass, BloomEffect::ApplyBloomPass);
    EXPECT_EQ(r.g.blits.back().src, r.g.made[0].get());
    EXPECT_TRUE(r.g.inUse.empty()) << "every level goes back to the pool in the same frame";
    for (auto* t : bloom.textures) EXPECT_EQ(t, nullptr) << "no level is kept pointing at a released texture";
}

TEST(BloomEffect, FilterAndIntensity) {
    struct Case {
        float threshold, soft, intensity;
        glm::vec4 filter;
    };
    // With knee = threshold * soft, the filter holds threshold, threshold - knee, 2 * knee and
    // 0.25 / (knee + 0.00001). Threshold 0.8 with soft 1 has knee 0.8, giving 0.8, 0, 1.6 and 0.25
    // / 0.80001. The small addend keeps a knee of 0 from dividing by zero and yields 25000.
    const Case cases[] = {
        {1.0f, 0.0f, 1.0f, {1.0f, 1.0f, 0.0f, 25000.0f}},
        {2.0f, 0.0f, 1.0f, {2.0f, 2.0f, 0.0f, 25000.0f}},
        {1.0f, 0.5f, 1.0f, {1.0f, 0.5f, 1.0f, 0.25f / 0.50001f}},
        {0.8f, 1.0f, 1.0f, {0.8f, 0.0f, 1.6f, 0.25f / 0.80001f}},
    };
    for (const Case& c : cases) {
        BloomEffect bloom;
        bloom.threshold = c.threshold, bloom.softThreshold = c.soft, bloom.intensity = c.intensity;
        BloomRun r(256, 256);
        r.run(bloom);
        const glm::vec4 f = bloom.bloom->getVector("_Filter");
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(f[i], c.filter[i], std::abs(c.filter[i]) * 1e-4f + 1e-6f) << "component " << i;
    }
    BloomEffect bloom;
    bloom.intensity = 0.5f;
    BloomRun r(64, 64);
    r.run(bloom);
    // Intensity is set as a gamma value but reaches the material converted to linear.
    EXPECT_NEAR(bloom.bloom->getFloat("_Intensity"), engine::gammaToLinear(0.5f), 1e-6f);
    EXPECT_NEAR(bloom.bloom->getFloat("_Intensity"), 0.214f, 1e-3f) << "gamma 0.5 is about 0.214 linear";
    EXPECT_TRUE(bloom.bloom->hideAndDontSave);
}

TEST(BloomEffect, DebugShowsTheGlowAloneAndMaterialIsMadeOnce) {
    BloomEffect bloom;
    bloom.debug = true;
    BloomRun r(320, 200);
    r.run(bloom);
    EXPECT_EQ(r.g.blits.back().pass, BloomEffect::DebugBloomPass);
    EXPECT_EQ(r.g.blits.back().dst, &r.dst);
    auto* first = bloom.bloom.get();
    // The same effect runs a second time, and the unchanged pointer shows that the material was
    // reused.
    r.run(bloom);
    EXPECT_EQ(bloom.bloom.get(), first);
    EXPECT_TRUE(r.g.inUse.empty());
}

TEST(BloomEffect, IterationsAreCappedAtSixteenAndTinyFramesStillWork) {
    BloomEffect bloom;
    bloom.iterations = 40;
    BloomRun big(1 << 20, 1 << 20);  // sizes only: nothing is drawn
    big.run(bloom);
    // After 16 halvings the height is 2^20 / 2^16 = 16, still above the size limit, so it is the
    // cap that ends the chain here.
    EXPECT_EQ(big.g.made.size(), 16u);
    BloomEffect small;
    small.iterations = 8;
    BloomRun tiny(3, 3);
    tiny.run(small);
    EXPECT_EQ(tiny.g.made.size(), 1u) << "a 1-pixel-high level is already below 4";
    EXPECT_TRUE(tiny.g.inUse.empty());
}
