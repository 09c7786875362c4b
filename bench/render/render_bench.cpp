// SPDX-License-Identifier: MIT
// A level-sized scene drawn at 1280 × 720 through the real GL renderer with SDL's offscreen
// driver (llvmpipe on CI machines): 400 blocks, 30 characters, 300 particles and a full HUD.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "effects/image/bloom_effect.h"
#include "effects/image/deferred_fog_effect.h"
#include "effects/image/depth_of_field_effect.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/render/camera.h"
#include "engine/render/color.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "engine/window/window.h"
#include "gameplay/models/enemy_model.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/models/world_theme.h"
#include "gameplay/player/skin_model.h"
#include "tests/support/allocation_counter.h"

namespace {

/// A HUD-sized load for the UI pass: panels with shadows and outlines, icons, outlined text and
/// linear and radial fills, drawn every frame.
class UiLoad : public engine::Component {
  public:
    void onLateUpdate(float) override {
        auto* world = engine().system<engine::RenderWorld>();
        if (!world) return;
        engine::UiDrawList& ui = world->ui();
        const glm::vec2 screen(world->screenSize());
        const float u = screen.y / 1080.0f;
        auto& panel = ui.roundedRect({30 * u, 28 * u, 470 * u, 96 * u}, engine::rgb(0x2a1e36, 0.55f), 48 * u);
        panel.shadowColor = engine::rgb(0x000000, 0.25f), panel.shadowOffset = {0, 6 * u};
        for (int i = 0; i < 3; ++i) {
            auto& h = ui.icon(0xE87D, {92 * u + i * 72 * u, 76 * u}, 68 * u, engine::rgb(0xff4d6d));
            h.outlineColor = engine::rgb(0xffffff), h.outlineWidth = 3 * u;
        }
        auto& title = ui.text("Spirit Quest 1250", {screen.x * 0.5f, 34 * u}, 84 * u, engine::rgb(0xfff6d8),
                              engine::FontFace::Comfortaa, engine::UiDrawList::Align::Center);
        title.outlineColor = engine::rgb(0x5a2e8a), title.outlineWidth = 6 * u;
        title.shadowColor = engine::rgb(0x1a0f2a, 0.55f), title.shadowOffset = {0, 7 * u};
        const glm::vec4 track(screen.x * 0.5f - 300 * u, 140 * u, 600 * u, 30 * u);
        ui.roundedRect(track, engine::rgb(0x2a1e36, 0.6f), 15 * u).outlineWidth = 3 * u;
        ui.image({track.x + 5 * u, track.y + 5 * u, track.z - 10 * u, track.w - 10 * u}, nullptr,
                 engine::rgb(0x7ee36b), 0.62f)
            .radius = 10 * u;
        const glm::vec4 timer(screen.x - 150 * u, 28 * u, 110 * u, 110 * u);
        ui.image(timer, nullptr, engine::rgb(0xffb13d), 0.62f, engine::UiDrawList::Fill::Radial).radius =
            55 * u;
        ui.text("move: arrows  jump: space  shoot: J", {40 * u, screen.y - 70 * u}, 34 * u,
                engine::rgb(0xffffff, 0.92f), engine::FontFace::Quicksand);
    }
};

using gameplay::WorldTheme;

void buildLevel(engine::Scene& s) {
    const auto theme = WorldTheme::Id::Meadow;
    const auto& look = WorldTheme::look(theme);
    // 400 blocks in a long level: a floor, steps, floating platforms, background walls.
    const glm::vec3 sizes[4] = {{2, 2, 3}, {2, 1, 3}, {3, 0.5f, 1.6f}, {4, 3, 4}};
    for (int i = 0; i < 400; ++i) {
        const int kind = i % 4;
        glm::vec3 p(-40.0f + (i / 4) * 2.0f,
                    kind == 0   ? -1.0f
                    : kind == 1 ? 0.5f + (i % 7) * 0.5f
                    : kind == 2 ? 3.0f + (i % 5)
                                : -0.5f,
                    kind == 3 ? -6.0f : 0.0f);
        auto& o = s.createObject("Block");
        o.transform().setPosition(p);
        o.addComponent<engine::MeshRenderer>(
            kind == 2 ? WorldTheme::platform(theme, sizes[kind]) : WorldTheme::block(theme, sizes[kind]),
            engine::ModelParts::vertexColored());
    }
    // 30 characters: heroes in every skin and enemies, spread over the level.
    for (int i = 0; i < 30; ++i) {
        auto& c = s.createObject(i < 20 ? "Hero" : "Enemy");
        c.transform().setPosition({-9.0f + i * 0.7f, 0.5f, 0.2f * (i % 3)});
        if (i < 20)
            gameplay::SkinModel::buildLook(s, c, i % 8).transform().setLocalPosition({0, -0.5f, 0});
        else
            gameplay::EnemyModel::build(s, c);
    }
    auto& spirit = s.createObject("Spirit");
    spirit.transform().setPosition({0.0f, 2.0f, 0.5f});
    gameplay::SpiritModel::build(s, spirit);
    // 300 particles in three systems that stay full.
    for (int i = 0; i < 3; ++i) {
        auto& o = s.createObject("Particles");
        o.transform().setPosition({-4.0f + i * 4.0f, 1.0f, 0.5f});
        o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
            .maxParticles = 100,
            .rateOverTime = 100.0f,
            .startLifetime = {1.0f, 1.0f},
            .shape = engine::ParticleSettings::Shape::Sphere,
            .shapeRadius = 1.0f,
        });
    }
    auto& sun = s.createObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    sun.addComponent<engine::Light>();
    auto& cam = s.createObject("Camera");
    cam.transform().setPosition({0.0f, 1.5f, 9.5f});
    cam.transform().setEulerAngles({-5.0f, 0.0f, 0.0f});
    cam.addComponent<engine::Camera>();
    cam.addComponent<effects::DeferredFogEffect>();
    cam.addComponent<effects::DepthOfFieldEffect>();
    cam.addComponent<effects::BloomEffect>();
    s.createObject("HUD").addComponent<UiLoad>();
}

/// Draws the frame in the engine's render phase, where the game draws it: the HUD fills the UI
/// list during the frame and the list is emptied at its end. `drawing` off leaves the scene update
/// alone to be measured.
class BenchRenderer : public engine::EngineSystem {
  public:
    engine::gl::GlRenderer* renderer = nullptr;
    bool drawing = true;
    void step(Phase phase, engine::Engine& eng) override {
        if (phase != Phase::Render || !drawing || !renderer) return;
        renderer->render(*eng.system<engine::RenderWorld>(), {1280, 720}, eng.time().time());
        glFinish();  // the frame is only done when the rasterizer threads are
    }
};

struct Fixture {
    engine::Engine eng;
    std::shared_ptr<engine::Window> window = std::make_shared<engine::Window>();
    std::unique_ptr<engine::gl::GlRenderer> renderer;
    BenchRenderer* draw = nullptr;
    bool ok = false;

    Fixture() {
        engine::Log::setConsole(false);
        eng.time().setDeterministic(true);
        engine::addRenderSystems(eng);
        engine::WindowSettings ws;
        ws.offscreen = true;
        ws.vsync = false;
        if (!window->open(ws)) return;
        renderer = std::make_unique<engine::gl::GlRenderer>(nullptr);
        draw = &eng.addSystem<BenchRenderer>();
        draw->renderer = renderer.get();
        eng.scenes().addScene("Level", buildLevel);
        eng.scenes().loadNow(0);
        ok = renderer->ok();
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void reportRss(benchmark::State& state) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    state.counters["peakRSS_MB"] = static_cast<double>(u.ru_maxrss) / 1024.0;
    // Resident now, after handing freed heap (the shader compilers' scratch) back to the system.
    malloc_trim(0);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    state.counters["RSS_MB"] =
        static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_SceneUpdate(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ok) return state.SkipWithError("no offscreen GL context");
    f.draw->drawing = false;
    for (int i = 0; i < 30; ++i) f.eng.frame();  // particles fill up
    const auto before = testsupport::allocationCount();
    long frames = 0;
    for (auto _ : state) f.eng.frame(), ++frames;
    state.counters["allocsPerFrame"] =
        double(testsupport::allocationCount() - before) / double(std::max(1L, frames));
    f.draw->drawing = true;
    reportRss(state);
}

// CPU time of handing the frame to GL (the renderer's own clock); the rasterizer's share is not in it.
void BM_RenderSubmit(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ok) return state.SkipWithError("no offscreen GL context");
    f.eng.frame();
    const auto before = testsupport::allocationCount();
    long frames = 0;
    for (auto _ : state) {
        ++frames;
        f.eng.frame();
        state.SetIterationTime(f.renderer->stats().cpuMs / 1000.0);
    }
    state.counters["allocsPerFrame"] =
        double(testsupport::allocationCount() - before) / double(std::max(1L, frames));
    state.counters["drawCalls"] = f.renderer->stats().drawCalls;
    state.counters["triangles"] = static_cast<double>(f.renderer->stats().triangles);
    reportRss(state);
}

// Update, submission and the finished raster of one frame.
void BM_WholeFrame(benchmark::State& state) {
    Fixture& f = fixture();
    if (!f.ok) return state.SkipWithError("no offscreen GL context");
    for (auto _ : state) f.eng.frame();
    reportRss(state);
}

// From nothing to the first finished frame: engine, window and context, shaders, the scene
// built, one frame drawn and finished. Milliseconds, or a negative value with no GL context.
double startToFirstFrame() {
    const auto t0 = std::chrono::steady_clock::now();
    auto eng = std::make_unique<engine::Engine>();
    eng->time().setDeterministic(true);
    engine::addRenderSystems(*eng);
    auto window = std::make_shared<engine::Window>();
    engine::WindowSettings ws;
    ws.offscreen = true;
    if (!window->open(ws)) return -1.0;
    auto renderer = std::make_unique<engine::gl::GlRenderer>(nullptr);
    eng->addSystem<BenchRenderer>().renderer = renderer.get();
    eng->scenes().addScene("Level", buildLevel);
    eng->scenes().loadNow(0);
    eng->frame();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    eng.reset();  // before the renderer it points at, and both before the context
    renderer.reset();
    return ms;
}

// The first start compiles every shader variant the driver needs ("coldMs"); the timed ones
// after it are warm, as a player's second start is (the driver's caches are filled).
void BM_StartupToFirstFrame(benchmark::State& state) {
    const double cold = startToFirstFrame();
    if (cold < 0.0) return state.SkipWithError("no offscreen GL context");
    for (auto _ : state) state.SetIterationTime(startToFirstFrame() / 1000.0);
    state.counters["coldMs"] = cold;
    reportRss(state);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    // Start-up runs first, before the shared fixture holds the one engine there may be.
    benchmark::RegisterBenchmark("BM_StartupToFirstFrame", BM_StartupToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4)
        ->UseManualTime();
    benchmark::RegisterBenchmark("BM_SceneUpdate", BM_SceneUpdate)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_RenderSubmit", BM_RenderSubmit)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    benchmark::RegisterBenchmark("BM_WholeFrame", BM_WholeFrame)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
