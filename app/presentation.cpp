// SPDX-License-Identifier: MIT
#include "app/presentation.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <thread>

#include "adapters/settings/settings.h"
#include "app/game_app.h"
#include "app/graphics_setup.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/ui_pointer_bridge.h"
#include "engine/audio/audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/physics/pose_interpolation.h"
#include "engine/render/camera.h"
#include "engine/render/dynamic_resolution.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/render_world.h"
#include "engine/ui_render/canvas_renderer.h"
#include "engine/ui_render/frame_counter.h"
#include "engine/window/frame_limiter.h"
#include "engine/window/window.h"
#include "engine/window/window_events.h"

namespace app {

namespace {

/// The player's key bindings from the settings file replace the defaults of the actions it names.
void applyControls(engine::Engine& engine) {
    // If either system is missing, the bindings stay as they are.
    auto* settings = engine.system<adapters::Settings>();
    auto* input = engine.system<engine::Input>();
    if (!settings || !input) return;
    for (const auto& [name, keys] : settings->controls()) {
        engine::Action action;
        if (!engine::Input::actionFromName(name, action)) {
            engine::Log::warning("settings: \"controls\" names no action \"" + name + "\"");
            continue;
        }
        // The old keys go first, so the listed ones replace them instead of adding to them. An
        // empty list leaves the action with no key.
        input->clearBindings(action);
        for (const auto& k : keys) input->bind(action, k);
    }
}

}  // namespace

// Adds the systems in an order that matters, since later steps look up or draw over earlier ones.
// A headless run succeeds without a window; otherwise the result is false if the window does not
// open or the renderer is not ok.
bool addPresentationSystems(engine::Engine& engine, const Options& options) {
    engine::addRenderSystems(engine);
    engine.addSystem<engine::CanvasRenderer>();
    engine.addSystem<engine::FrameCounter>(options.fpsLog);  // after the canvases: drawn over them
    applyControls(engine);
    auto* settings = engine.system<adapters::Settings>();
    // Only an interactive run takes its pacing from the settings. A headless, offscreen or
    // scripted run leaves the engine's timing alone, so a player's preferences cannot alter it.
    if (settings && !options.headless && !options.offscreen && options.script.empty()) {
        engine.time().setVsync(settings->vsync());
        engine.time().setTargetFrameRate(settings->targetFps());
    }
    // A headless run stops here, with no window, window events or GL renderer. That is why the
    // commands and runWindowed check for those systems before using them.
    if (options.headless) {
        setUpGraphics(engine, options);
        return true;
    }
    engine::WindowSettings ws;
    ws.offscreen = options.offscreen;
    ws.fullscreen = settings && settings->fullscreen() && !options.offscreen;
    if (settings && !options.offscreen)
        ws.width = settings->windowWidth(), ws.height = settings->windowHeight();
    // Reads the value that the settings block above may have just stored in the engine's time, so
    // that block has to come first.
    ws.vsync = engine.time().vsync() && !options.offscreen;
    // Shared ownership: the settings callback and the renderer's swap callback each keep a
    // reference, so the window stays alive as long as either of them does.
    auto window = std::make_shared<engine::Window>();
    if (!window->open(ws)) return false;
    engine.system<engine::RenderWorld>()->setScreenSize(window->drawableSize());
    auto& events = engine.addSystem<engine::WindowEvents>(window);
    engine.addSystem<UiPointerBridge>(events);
    // With no settings system, pausing on lost focus is on.
    events.focusPause().enabled = !settings || settings->pauseOnFocusLoss();
    if (settings && !options.offscreen) {
        // The options screen changes these while the game runs.
        const bool scripted = !options.script.empty();
        // The callback compares before it applies, so a change to some other setting does not
        // resize the window or switch its mode again.
        settings->onChanged([&engine, window, settings, scripted] {
            if (window->fullscreen() != settings->fullscreen()) window->setFullscreen(settings->fullscreen());
            // Read after the mode switch, so the comparison sees the window as it is now. While
            // fullscreen is chosen, the size settings are not applied.
            const glm::ivec2 size = window->windowSize();
            if (!settings->fullscreen() &&
                (size.x != settings->windowWidth() || size.y != settings->windowHeight()))
                window->setSize(settings->windowWidth(), settings->windowHeight());
            if (auto* ev = engine.system<engine::WindowEvents>())
                ev->focusPause().enabled = settings->pauseOnFocusLoss();
            if (!scripted) {  // a script runs in its own fixed time
                engine.time().setVsync(settings->vsync());
                engine.time().setTargetFrameRate(settings->targetFps());
            }
        });
    }
    // Away from the window the sound holds too; coming back restores what it was (a muted game
    // stays muted).
    auto wasPaused = std::make_shared<bool>(false);
    events.onFocusChange([&engine, wasPaused](bool focused) {
        auto* audio = engine.system<engine::AudioDevice>();
        if (!audio) return;
        if (!focused) {
            *wasPaused = audio->paused();
            // The state is saved before this call. Read afterwards it would show the pause made
            // here, and the sound would stay off when focus returns.
            audio->setPaused(true);
        } else {
            audio->setPaused(*wasPaused);
        }
    });
    auto& renderer = engine.addSystem<engine::gl::GlRenderer>([window] { window->swap(); });
    // The offscreen driver's surface is single-buffered; a scripted window may take screenshots.
    renderer.keepFinishedFrame(!options.offscreen && !options.script.empty());
    engine.system<engine::RenderWorld>()->setDrawsFrames(renderer.ok());
    // After the renderer: its Render step puts the true poses back once the frame is drawn.
    engine.addSystem<engine::PoseInterpolation>();
    setUpGraphics(engine, options);
    return renderer.ok();
}

void addPresentationCommands(Runner& runner, engine::Engine& engine) {
    runner.add("screenshot", [&engine](const Runner::Args& a, std::ostream&) {
        if (a.size() != 1) return std::string("usage: screenshot FILE");
        auto* r = engine.system<engine::gl::GlRenderer>();
        if (!r) return std::string("screenshot needs a renderer: run with --offscreen or in a window");
        return r->screenshot(a[0]) ? std::string() : "cannot write the screenshot " + a[0];
    });
    runner.add("print-screen", [&engine](const Runner::Args& a, std::ostream& out) {
        if (a.size() != 1) return std::string("usage: print-screen NAME");
        engine::Object* o = engine.find(a[0]);
        if (!o) return "no active object " + a[0];
        auto* w = engine.system<engine::RenderWorld>();
        // A missing render world also gives a null camera, so the one check below covers both and
        // w can be used after it.
        engine::Camera* cam = w ? w->mainCamera() : nullptr;
        if (!cam) return std::string("no camera");
        // The same screen size goes into the projection and into the printed width and height, so
        // a script can relate x and y to them.
        const glm::vec3 p = cam->worldToScreen(o->transform().position(), w->screenSize());
        nlohmann::ordered_json j;
        j["name"] = a[0], j["x"] = p.x, j["y"] = p.y, j["depth"] = p.z;
        j["width"] = w->screenSize().x, j["height"] = w->screenSize().y;
        out << j.dump() << "\n";
        return std::string();
    });
    runner.add("print-frames", [&engine](const Runner::Args&, std::ostream& out) {
        auto* counter = engine.system<engine::FrameCounter>();
        if (!counter) return std::string("no frame counter");
        // The period since the last print-frames (or the start); the next one begins now.
        const engine::FrameStats::Period p = counter->stats().takePeriod();
        nlohmann::ordered_json j;
        j["frames"] = p.frames;
        j["seconds"] = p.seconds;
        j["workMeanMs"] = p.meanWorkMs();
        // Seconds to milliseconds: 0.016 prints as 16.
        j["workWorstMs"] = p.worstWork * 1e3;
        out << j.dump() << "\n";
        return std::string();
    });
    runner.add("print-memory", [](const Runner::Args&, std::ostream& out) {
        // What the allocator holds for the program (the GL driver's buffers and compiled shaders
        // included) beside what is resident: in use growing is a leak or a growing cache, free
        // growing while in use holds is the allocator keeping freed memory.
        long rssKB = 0;
        // Where this file cannot be opened, the loop reads nothing and rssKB stays 0.
        std::ifstream status("/proc/self/status");
        // For "VmRSS:   51234 kB", substr(6) drops the label, and std::stol skips the blanks and
        // stops before the unit, giving 51234.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) rssKB = std::stol(line.substr(6));
        nlohmann::ordered_json j;
        j["rssKB"] = rssKB;
#if defined(__GLIBC__)
        const struct mallinfo2 m = mallinfo2();
        // glibc counts blocks mapped on pages of their own in hblkhd and not in uordblks, so the
        // two are added. With 10 MB used in the heap and 6 MB mapped, this shows 16 MB and
        // heapMappedKB shows the 6 MB part.
        j["heapInUseKB"] = (m.uordblks + m.hblkhd) / 1024;
        j["heapFreeKB"] = m.fordblks / 1024;
        j["heapMappedKB"] = m.hblkhd / 1024;
        j["heapArenaKB"] = m.arena / 1024;
#endif
        out << j.dump() << "\n";
        return std::string();
    });
    runner.add("print-render", [&engine](const Runner::Args&, std::ostream& out) {
        nlohmann::ordered_json j;
        auto* w = engine.system<engine::RenderWorld>();
        j["renderers"] = w ? w->renderers().size() : 0;
        j["cameras"] = w ? w->cameras().size() : 0;
        // Without a renderer these fields are left out, not printed as zero.
        if (auto* r = engine.system<engine::gl::GlRenderer>()) {
            const auto& s = r->stats();
            j["drawCalls"] = s.drawCalls;
            j["instances"] = s.instances;
            j["particles"] = s.particles;
            j["shadowCasters"] = s.shadowCasters;
            j["triangles"] = s.triangles;
            j["submitMs"] = s.cpuMs;
        }
        out << j.dump() << "\n";
        return std::string();
    });
}

// Runs frames until a quit is requested and then returns 0, or returns 2 at once if the window or
// renderer is missing. Each pass carries over vsync changes, runs and times one frame, adjusts the
// render scale and then waits if the frame rate needs holding.
int runWindowed(GameApp& game) {
    engine::Engine& engine = game.engine();
    auto* events = engine.system<engine::WindowEvents>();
    if (!events || !engine.system<engine::gl::GlRenderer>()) {
        engine::Log::error(
            "no window could be opened; run with --headless --script FILE for a run without one");
        return 2;
    }
    engine::Window& window = *events->window();
    engine::Time& time = engine.time();
    using clock = engine::FrameLimiter::Clock;
    engine::FrameLimiter limiter;
    auto* counter = engine.system<engine::FrameCounter>();
    auto* world = engine.system<engine::RenderWorld>();
    auto* settings = engine.system<adapters::Settings>();
    engine::DynamicResolution dynamic;
    bool dynamicOn = settings && settings->dynamicResolution();
    float chosenScale = world->quality().renderScale;
    auto configure = [&] {
        // A target of zero or less means no cap, but the scaler still needs a time budget, so it
        // aims for 60 frames a second.
        const int fps = time.targetFrameRate() > 0 ? time.targetFrameRate() : 60;
        // Remembered so that the loop notices a new quality choice. A chosen scale of 1.0 may drop
        // to 0.7, and 0.5 to 0.35. A choice of 0.3 stays at 0.3, because the outer min keeps the
        // floor from rising above the choice.
        chosenScale = world->quality().renderScale;
        // Down to 0.3 below the chosen scale and never under 0.35: past that the picture falls
        // apart faster than the frame speeds up.
        dynamic.configure(1.0 / fps, chosenScale, std::min(chosenScale, std::max(0.35f, chosenScale - 0.3f)));
    };
    configure();
    int configuredFps = time.targetFrameRate();
    auto last = clock::now();
    bool first = true;
    while (!events->quitRequested()) {
        const auto start = clock::now();
        if (window.vsync() != time.vsync()) window.setVsync(time.vsync());
        // Measured from start to start, so it includes the waiting at the end of the previous
        // pass, and game time keeps up with real time. The first pass gets almost zero.
        const double dt = std::chrono::duration<double>(start - last).count();
        last = start;
        engine.frame(dt);
        // Only the time spent inside engine.frame, without the sleeps below.
        const double work = std::chrono::duration<double>(clock::now() - start).count();
        // The first frame is logged as start-up time and kept out of the counter, where its cost
        // would distort the figures.
        if (first) {
            first = false;
            char line[96];
            std::snprintf(line, sizeof line, "first frame shown %.3f s after start",
                          std::chrono::duration<double>(clock::now() - game.options().started).count());
            engine::Log::info(line);
        } else if (counter) {
            counter->noteFrame(dt, work);
        }
        const bool dynamicNow = settings && settings->dynamicResolution();
        if (dynamicNow != dynamicOn) {
            dynamicOn = dynamicNow;  // switched in the options: start again from the chosen scale
            configure();
            // Needed above all when switching off: no later addFrame would then undo the last
            // reduced scale.
            world->setRenderScale(world->quality().renderScale);
        }
        if (dynamicOn) {
            // A new frame rate target changes the budget and a new quality choice changes the
            // range, so either one configures the scaler again. Both remembered values are then
            // brought up to date, or this would repeat on each frame.
            if (configuredFps != time.targetFrameRate() || chosenScale != world->quality().renderScale)
                configure(), configuredFps = time.targetFrameRate();
            // Fed with the work time and not dt, because dt includes the wait for the target rate
            // and would make a fast, capped frame look as if it used its whole budget.
            world->setRenderScale(dynamic.addFrame(work));
        }
        // Hold the target frame rate when vsync does not (off, refused, or faster than the target).
        if (auto until = limiter.deadline(clock::now(), time.targetFrameRate(), window.vsyncActive(),
                                          window.refreshRate()))
            std::this_thread::sleep_until(*until);
        // Holds the loop to at most about 33 passes a second while unfocused. It keeps turning, so
        // a quit request is still noticed.
        if (!events->focused() && events->focusPause().enabled) SDL_Delay(30);  // idle while away
    }
    return 0;
}

}  // namespace app
