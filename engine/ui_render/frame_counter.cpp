// SPDX-License-Identifier: MIT
#include "engine/ui_render/frame_counter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/render_world.h"

namespace engine {

void FrameCounter::noteFrame(double intervalSeconds, double workSeconds) {
    stats_.addFrame(intervalSeconds, workSeconds);
    if (logEvery_ <= 0.0) return;
    // The log keeps its own period, so readers of stats() (the runner) do not disturb it.
    ++logPeriod_.frames;
    logPeriod_.seconds += intervalSeconds;
    logPeriod_.workSeconds += workSeconds;
    logPeriod_.worstInterval = std::max(logPeriod_.worstInterval, intervalSeconds);
    logPeriod_.worstWork = std::max(logPeriod_.worstWork, workSeconds);
    sinceLog_ += intervalSeconds;
    if (sinceLog_ < logEvery_) return;
    auto* world = Engine::current() ? Engine::current()->system<RenderWorld>() : nullptr;
    char line[200];
    std::snprintf(line, sizeof line,
                  "frames: %.1f fps over %.1f s (%ld frames; work %.2f ms mean, %.2f ms worst; "
                  "longest frame %.1f ms; 3D at %.0f %%)",
                  logPeriod_.fps(), logPeriod_.seconds, logPeriod_.frames, logPeriod_.meanWorkMs(),
                  logPeriod_.worstWork * 1e3, logPeriod_.worstInterval * 1e3,
                  world ? world->renderScale() * 100.0 : 100.0);
    Log::info(line);
    logPeriod_ = {};
    sinceLog_ = 0.0;
}

void FrameCounter::step(Phase phase, Engine& engine) {
    if (phase != Phase::Visibility) return;
    // Read here, not in the Input phase: the window's events may be pumped after this system's turn.
    if (auto* in = engine.system<Input>(); in && in->keyPressed(kToggleKey)) visible_ = !visible_;
    if (!visible_) return;
    auto* world = engine.system<RenderWorld>();
    if (!world) return;
    std::snprintf(text_, sizeof text_, "%.0f fps  %.1f ms  3D %.0f%%", stats_.recentFps(),
                  stats_.recentWorkMs(), world->renderScale() * 100.0);
    // Bottom centre: the corners hold the HUD and the on-screen controls.
    const glm::vec2 screen(world->screenSize());
    const float size = std::max(14.0f, screen.y / 40.0f), width = size * 13.0f;
    const glm::vec2 at(screen.x * 0.5f - width * 0.5f, screen.y - size * 2.0f);
    UiDrawList& ui = world->ui();
    ui.roundedRect({at.x, at.y, width, size * 1.5f}, {0.0f, 0.0f, 0.0f, 0.55f}, size * 0.3f);
    ui.text(text_, {screen.x * 0.5f, at.y + size * 0.2f}, size, {1.0f, 1.0f, 0.6f, 1.0f}, FontFace::Comfortaa,
            UiDrawList::Align::Center);
}

}  // namespace engine
