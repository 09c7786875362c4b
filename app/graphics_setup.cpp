// SPDX-License-Identifier: MIT
#include "app/graphics_setup.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>

#include "adapters/settings/settings.h"
#include "app/runner.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/render_world.h"

namespace app {

using engine::RenderQuality;
using Level = RenderQuality::Level;

namespace {

// Chooses one render quality at start and hands it to the RenderWorld. The level comes from the
// first source that gives one: the command line, the saved setting, a fill measurement in an
// interactive run, and otherwise High. Auto becomes nullopt here, which is what lets the search go
// on to the measurement, and toSettings turns the measured level back into a definite setting. The
// settings listener and the runner commands later change the same RenderWorld, which they look up
// again on each call.
std::optional<Level> fromSettings(adapters::Settings::GraphicsQuality q) {
    switch (q) {
        case adapters::Settings::GraphicsQuality::Low:
            return Level::Low;
        case adapters::Settings::GraphicsQuality::Medium:
            return Level::Medium;
        case adapters::Settings::GraphicsQuality::High:
            return Level::High;
        case adapters::Settings::GraphicsQuality::Auto:
            break;
    }
    return std::nullopt;
}

// No level maps to Auto, so once a measured level has been stored, the next start finds a definite
// choice and does not measure again.
adapters::Settings::GraphicsQuality toSettings(Level l) {
    switch (l) {
        case Level::Low:
            return adapters::Settings::GraphicsQuality::Low;
        case Level::Medium:
            return adapters::Settings::GraphicsQuality::Medium;
        case Level::High:
            break;
    }
    return adapters::Settings::GraphicsQuality::High;
}

}  // namespace

Level qualityForFill(double fill) {
    // Level 1's frame at each quality as a multiple of the fill measure, read off a software
    // rasterizer at eight and two threads (scripts/measure.sh and `measure-fill`): high about
    // 45 ×, medium about 30 ×. A GPU measures a few hundredths and gets high.
    constexpr double kHigh = 45.0, kMedium = 30.0, kBudgetMs = 1000.0 / 60.0;
    // Without this test a zero or negative measure would pass the High test below.
    if (fill <= 0.0) return Level::Medium;  // nothing measured: the middle way
    // The budget is 16.67 ms, so High needs a fill of at most about 0.37 and Medium at most about
    // 0.56. A fill of 0.4 predicts 18 ms at High and 12 ms at Medium, and gives Medium; 0.6
    // predicts 18 ms even at Medium, and gives Low.
    if (fill * kHigh <= kBudgetMs) return Level::High;
    if (fill * kMedium <= kBudgetMs) return Level::Medium;
    return Level::Low;
}

void setUpGraphics(engine::Engine& engine, const Options& options) {
    auto* world = engine.system<engine::RenderWorld>();
    if (!world) return;
    auto* settings = engine.system<adapters::Settings>();
    std::optional<Level> level = RenderQuality::parse(options.quality);
    if (!level && settings) level = fromSettings(settings->graphicsQuality());
    if (!level) {
        auto* renderer = engine.system<engine::gl::GlRenderer>();
        const bool interactive = options.script.empty() && !options.headless && !options.offscreen;
        if (interactive && renderer) {
            const double fill = renderer->measureFillMs();
            level = qualityForFill(fill);
            char line[160];
            std::snprintf(line, sizeof line,
                          "graphics: first start, %.2f ms per megapixel of fill: quality %s", fill,
                          RenderQuality::name(*level));
            engine::Log::info(line);
            if (settings) {
                // This is stored before the listener at the end is registered, so that listener
                // does not run for it.
                settings->setGraphicsQuality(toSettings(*level));
                settings->save();
            }
        } else {
            // A window without a GlRenderer also ends here, and nothing is saved, so Auto stays in
            // the settings.
            level = Level::High;
        }
    }
    RenderQuality q = RenderQuality::preset(*level);
    // --quality is the preset as it stands; the settings' own render scale goes with theirs.
    if (settings && options.quality.empty() && settings->renderScale() > 0.0)
        q.renderScale = static_cast<float>(settings->renderScale());
    world->setQuality(q);
    // With --quality given there is no listener, so later changes in the settings leave this run's
    // quality alone. The listener holds a plain pointer and a reference, so settings and engine
    // must outlive it.
    if (settings && options.quality.empty()) {
        // The options screen changes the quality while the game runs.
        settings->onChanged([&engine, settings] {
            auto* w = engine.system<engine::RenderWorld>();
            const auto chosen = fromSettings(settings->graphicsQuality());
            // Choosing Auto while the game runs keeps the present quality, as measuring is done
            // only at start.
            if (!w || !chosen) return;
            RenderQuality next = RenderQuality::preset(*chosen);
            if (settings->renderScale() > 0.0) next.renderScale = static_cast<float>(settings->renderScale());
            w->setQuality(next);
        });
    }
}

// The text a handler returns is a usage or error message, while results such as the JSON go to the
// stream. The handlers keep a reference to the engine, which must outlive them.
void addGraphicsCommands(Runner& runner, engine::Engine& engine) {
    runner.add("quality", [&engine](const Runner::Args& a, std::ostream&) {
        // The lambda's return type is deduced, so its returns must agree; that is why literals are
        // wrapped in std::string.
        if (a.size() != 1) return std::string("usage: quality low|medium|high");
        auto level = RenderQuality::parse(a[0]);
        if (!level) return "no quality \"" + a[0] + "\" (low, medium or high)";
        // The bare preset replaces the whole quality, including a render scale that came from the
        // settings, and nothing is saved.
        if (auto* w = engine.system<engine::RenderWorld>()) w->setQuality(RenderQuality::preset(*level));
        return std::string();
    });
    runner.add("measure-fill", [&engine](const Runner::Args&, std::ostream& out) {
        auto* r = engine.system<engine::gl::GlRenderer>();
        if (!r) return std::string("measure-fill needs a renderer: run with --offscreen or in a window");
        const double fill = r->measureFillMs();
        nlohmann::ordered_json j;
        // This only reports the level the measure would give; the quality in use and the settings
        // stay as they are.
        j["fillMsPerMegapixel"] = fill, j["quality"] = RenderQuality::name(qualityForFill(fill));
        out << j.dump() << "\n";
        return std::string();
    });
    runner.add("print-quality", [&engine](const Runner::Args&, std::ostream& out) {
        auto* w = engine.system<engine::RenderWorld>();
        if (!w) return std::string("no render world");
        const RenderQuality& q = w->quality();
        nlohmann::ordered_json j;
        j["shadows"] = q.shadows, j["bloom"] = q.bloom, j["fog"] = q.fog, j["depthOfField"] = q.depthOfField;
        j["pointLights"] = q.pointLights, j["particles"] = q.particles;
        j["renderScale"] = q.renderScale, j["scaleNow"] = w->renderScale();
        out << j.dump() << "\n";
        return std::string();
    });
}

}  // namespace app
