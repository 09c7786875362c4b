// SPDX-License-Identifier: MIT
// Draws a small scene through the real GL renderer (SDL's offscreen driver) and reads the frame
// back: textured and plain meshes, a chain of image effects, the picture the right way up, and
// text complete in the first frame that shows it.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "effects/image/bloom_effect.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/render/camera.h"
#include "engine/render/font_library.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"

namespace {

using Rgb = std::array<int, 3>;

std::shared_ptr<engine::Material> unlit(const glm::vec4& color,
                                        std::shared_ptr<engine::Texture> texture = nullptr) {
    auto m = std::make_shared<engine::Material>();
    m->unlit = true;
    m->color = color;
    if (texture) m->setTexture("_MainTex", texture);
    return m;
}

void box(engine::Scene& s, const glm::vec3& at, std::shared_ptr<engine::Material> m) {
    auto& o = s.createObject("Box");
    o.transform().setPosition(at);
    o.addComponent<engine::MeshRenderer>(engine::MeshBuilder().box({0, 0, 0}, {2, 2, 0.5f}).build(),
                                         std::move(m));
}

class GlFrame : public ::testing::TestWithParam<int> {
  protected:
    // The window (and its GL context) outlives the engine, whose renderer frees GL objects.
    std::shared_ptr<engine::Window> window = std::make_shared<engine::Window>();
    engine::Engine eng;
    engine::gl::GlRenderer* renderer = nullptr;

    void SetUp() override {
        engine::Log::setConsole(false);
        eng.time().setDeterministic(true);
        engine::addRenderSystems(eng);
        engine::WindowSettings ws;
        ws.offscreen = true;
        ws.width = 320, ws.height = 180;
        if (!window->open(ws)) GTEST_SKIP() << "no offscreen GL context here";
        eng.system<engine::RenderWorld>()->setScreenSize(window->drawableSize());
        renderer = &eng.addSystem<engine::gl::GlRenderer>(nullptr);
        ASSERT_TRUE(renderer->ok());
    }

    Rgb at(const std::vector<unsigned char>& px, int w, int x, int y) {
        const unsigned char* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
        return {p[0], p[1], p[2]};
    }
};

// A red texture on white, a plain blue box and a green one above, on black; then as many
// image effects as the parameter says (dim colours: the bloom leaves them as they are).
TEST_P(GlFrame, MeshesAndEffectChainReachTheReadBackFrame) {
    const int effects = GetParam();
    eng.scenes().addScene("Frame", [effects](engine::Scene& s) {
        auto red = std::make_shared<engine::Texture>(2, 2);
        for (std::size_t i = 0; i < red->pixels().size(); i += 4)
            red->pixels()[i + 1] = red->pixels()[i + 2] = 0;
        box(s, {-2.5f, -1.0f, 0}, unlit(glm::vec4(1.0f), red));
        box(s, {2.5f, -1.0f, 0}, unlit({0.1f, 0.2f, 0.9f, 1.0f}));
        box(s, {0.0f, 2.2f, 0}, unlit({0.1f, 0.8f, 0.2f, 1.0f}));
        auto& cam = s.createObject("Camera");
        cam.transform().setPosition({0, 0, 10});
        auto& c = cam.addComponent<engine::Camera>();
        c.clear = engine::Camera::Clear::SolidColor;
        c.backgroundColor = {0, 0, 0, 1};
        for (int i = 0; i < effects; ++i) cam.addComponent<effects::BloomEffect>().threshold = 4.0f;
    });
    eng.scenes().loadNow(0);
    eng.frame();
    eng.frame();

    std::vector<unsigned char> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readFrame(px, w, h));
    ASSERT_EQ(w, 320);
    ASSERT_EQ(h, 180);
    const Rgb left = at(px, w, w * 3 / 10, h * 6 / 10), right = at(px, w, w * 7 / 10, h * 6 / 10);
    const Rgb top = at(px, w, w / 2, h / 5), corner = at(px, w, 3, h - 3);
    EXPECT_GT(left[0], 150);
    EXPECT_LT(left[1], 60);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 150);
    EXPECT_LT(right[0], 80);
    EXPECT_GT(top[1], 150);
    EXPECT_LT(top[0], 80);
    EXPECT_LT(corner[0] + corner[1] + corner[2], 30);
}

INSTANTIATE_TEST_SUITE_P(Effects, GlFrame, ::testing::Values(0, 1, 2, 3));

/// An image effect of a chosen kind that notes the size of the frame it was given.
class Probe : public engine::ImageEffect {
  public:
    Kind kind = Kind::Other;
    std::vector<glm::ivec2>* seen = nullptr;
    Kind effectKind() const override { return kind; }
    void onRenderImage(engine::Graphics& g, engine::RenderTexture& src, engine::RenderTexture* dst) override {
        seen->push_back({src.width(), src.height()});
        g.blit(&src, dst);
    }
};

// Low quality leaves out the glow, the fog and the blur but not other effects, and draws the 3D
// scene at half the window's size; the frame read back is the window's size with the scene in place.
TEST_F(GlFrame, LowQualityDrawsTheSceneSmallerWithoutTheCostlyEffects) {
    std::vector<glm::ivec2> seen[4];
    eng.scenes().addScene("Frame", [&seen](engine::Scene& s) {
        box(s, {-2.5f, -1.0f, 0}, unlit({0.9f, 0.1f, 0.1f, 1.0f}));
        auto& cam = s.createObject("Camera");
        cam.transform().setPosition({0, 0, 10});
        auto& c = cam.addComponent<engine::Camera>();
        c.clear = engine::Camera::Clear::SolidColor;
        c.backgroundColor = {0, 0, 0, 1};
        using K = engine::ImageEffect::Kind;
        const K kinds[] = {K::Other, K::Bloom, K::Fog, K::DepthOfField};
        for (int i = 0; i < 4; ++i) {
            auto& p = cam.addComponent<Probe>();
            p.kind = kinds[i], p.seen = &seen[i];
        }
    });
    auto* world = eng.system<engine::RenderWorld>();
    world->setQuality(engine::RenderQuality::preset(engine::RenderQuality::Level::Low));
    eng.scenes().loadNow(0);
    eng.frame();
    ASSERT_EQ(seen[0].size(), 1u);
    EXPECT_EQ(seen[0][0], glm::ivec2(160, 90));
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(seen[i].empty()) << "effect kind " << i;

    std::vector<unsigned char> px;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readFrame(px, w, h));
    ASSERT_EQ(w, 320);
    EXPECT_GT(at(px, w, w * 3 / 10, h * 6 / 10)[0], 150) << "the box, scaled up into place";
    EXPECT_LT(at(px, w, 3, h - 3)[0], 30);

    // Medium draws a fog in its lit pass only from a fog effect that gives its parameters; this
    // one does not, so its pass still runs (at three quarters of the size), and the glow does not.
    world->setQuality(engine::RenderQuality::preset(engine::RenderQuality::Level::Medium));
    eng.frame();
    ASSERT_EQ(seen[2].size(), 1u);
    EXPECT_EQ(seen[2][0], glm::ivec2(240, 135));
    EXPECT_TRUE(seen[1].empty());

    // High again: every effect runs, at the window's size.
    world->setQuality(engine::RenderQuality::preset(engine::RenderQuality::Level::High));
    eng.frame();
    for (int i = 0; i < 4; ++i) {
        ASSERT_FALSE(seen[i].empty()) << "effect kind " << i;
        EXPECT_EQ(seen[i].back(), glm::ivec2(320, 180));
    }
}

/// Puts a line of text and an icon on the UI pass every frame.
class Caption : public engine::Component {
  public:
    void onLateUpdate(float) override {
        auto& ui = engine().system<engine::RenderWorld>()->ui();
        ui.text("Wavy jinx", {16, 30}, 80, glm::vec4(1.0f), engine::FontFace::Quicksand);
        ui.icon(0xE838, {280, 130}, 60, glm::vec4(1.0f));  // star
    }
};

// Letters the atlas has never held are baked before the frame that needs them is drawn: the
// first frame already reads as the second.
TEST_F(GlFrame, TextIsCompleteInTheFirstFrameThatShowsIt) {
    auto& fonts = engine::FontLibrary::instance();
    if (!fonts.available(engine::FontFace::Quicksand) || !fonts.available(engine::FontFace::Icons))
        GTEST_SKIP() << "fonts not installed";
    eng.scenes().addScene("Caption", [](engine::Scene& s) {
        auto& cam = s.createObject("Camera");
        cam.transform().setPosition({0, 0, 10});
        auto& c = cam.addComponent<engine::Camera>();
        c.clear = engine::Camera::Clear::SolidColor;
        c.backgroundColor = {0, 0, 0, 1};
        cam.addComponent<Caption>();
    });
    eng.scenes().loadNow(0);
    auto lit = [](const std::vector<unsigned char>& px) {
        int n = 0;
        for (std::size_t i = 0; i < px.size(); i += 4) n += px[i] > 128;
        return n;
    };
    std::vector<unsigned char> first, second;
    int w = 0, h = 0;
    eng.frame();
    ASSERT_TRUE(renderer->readFrame(first, w, h));
    eng.frame();
    ASSERT_TRUE(renderer->readFrame(second, w, h));
    EXPECT_GT(lit(second), 1500) << "the caption shows";
    EXPECT_EQ(lit(first), lit(second));
    EXPECT_TRUE(first == second);
}

}  // namespace

// A texture a camera drew into (a shop picture) that the game lets go is freed on the GL side
// too, not kept for the rest of the run.
TEST_F(GlFrame, ATextureACameraDrewIntoIsFreedWhenTheGameLetsItGo) {
    engine::Camera* picture = nullptr;
    eng.scenes().addScene("Frame", [&picture](engine::Scene& s) {
        box(s, {0, 0, 0}, unlit({0.9f, 0.1f, 0.1f, 1.0f}));
        s.createObject("Camera").addComponent<engine::Camera>().object().transform().setPosition({0, 0, 10});
        auto& cam = s.createObject("PictureCamera").addComponent<engine::Camera>();
        cam.object().transform().setPosition({0, 0, 8});
        picture = &cam;
    });
    eng.scenes().loadNow(0);
    ASSERT_NE(picture, nullptr);
    eng.frame(), eng.frame();
    const int before = renderer->liveTargets();
    for (int round = 0; round < 3; ++round) {
        picture->targetTexture =
            std::make_shared<engine::RenderTexture>(64, 64, engine::RenderTextureFormat::RGBA8);
        eng.frame();
        EXPECT_GT(renderer->liveTargets(), before) << round;
        picture->targetTexture.reset();
        // Its pass's temporaries go too once they have stood unused for a while.
        for (int f = 0; f < 40; ++f) eng.frame();
        EXPECT_EQ(renderer->liveTargets(), before) << round;
    }
}
