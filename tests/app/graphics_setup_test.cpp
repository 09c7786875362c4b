// SPDX-License-Identifier: MIT
#include "app/graphics_setup.h"

#include <gtest/gtest.h>

#include "adapters/settings/settings.h"
#include "engine/core/engine.h"
#include "engine/render/render_world.h"

namespace {

using Level = engine::RenderQuality::Level;

// The settings' quality reaches the render world at the start and again whenever the options
// change it; "auto" in a scripted run is high, and --quality wins for its run.
TEST(GraphicsSetup, TheSettingsQualityAppliesAtTheStartAndWhenTheOptionsChangeIt) {
    engine::Engine e;
    engine::addRenderSystems(e);
    auto& settings = e.addSystem<adapters::Settings>();
    auto* world = e.system<engine::RenderWorld>();
    app::Options o;
    o.headless = true, o.script = "-";
    app::setUpGraphics(e, o);
    EXPECT_FLOAT_EQ(world->quality().renderScale, 1.0f) << "auto, scripted: high";
    EXPECT_TRUE(world->quality().bloom);

    settings.setGraphicsQuality(adapters::Settings::GraphicsQuality::Low);
    settings.changed();
    EXPECT_FALSE(world->quality().shadows);
    EXPECT_FLOAT_EQ(world->renderScale(), 0.5f);
    settings.setRenderScale(0.8);
    settings.changed();
    EXPECT_FLOAT_EQ(world->renderScale(), 0.8f) << "a render scale of its own replaces the quality's";

    // --quality is its preset for the run, whatever the settings hold.
    o.quality = "medium";
    app::setUpGraphics(e, o);
    EXPECT_FLOAT_EQ(world->renderScale(), 0.75f);
}

}  // namespace
