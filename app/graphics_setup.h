// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "app/options.h"
#include "engine/render/render_quality.h"

namespace engine {
class Engine;
}

namespace app {

class Runner;

/// Sets the render world's quality from the settings' "graphics" (or --quality for this run).
/// A windowed start whose settings say "auto" first measures the machine (a fraction of a second
/// of drawing aside, GlRenderer::measureFillMs), picks the quality that keeps the frame rate, and
/// stores it in the settings; scripted runs treat "auto" as high and store nothing, so their
/// pictures do not depend on the machine.
void setUpGraphics(engine::Engine& engine, const Options& options);

/// The quality a fill measure calls for: the highest whose frame, predicted from the measure,
/// fits 60 frames per second (low when none does).
engine::RenderQuality::Level qualityForFill(double fillMsPerMegapixel);

/// Runner commands `quality low|medium|high` (for this run), `print-quality`, and `measure-fill`
/// (the first start's measure and the quality it picks).
void addGraphicsCommands(Runner& runner, engine::Engine& engine);

}  // namespace app
