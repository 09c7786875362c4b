// SPDX-License-Identifier: MIT
#include "app/sandbox_hud.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "engine/render/render_world.h"

namespace app {

using engine::rgb;
using engine::UiDrawList;

void SandboxHud::onLateUpdate(float) {
    auto* world = engine().system<engine::RenderWorld>();
    if (!world) return;
    UiDrawList& ui = world->ui();
    const glm::vec2 screen(world->screenSize());
    const float u = screen.y / 1080.0f;  // the UI is laid out for a 1080-high screen

    // Hearts and coins, top left, on a soft panel.
    auto& panel = ui.roundedRect({30 * u, 28 * u, 470 * u, 96 * u}, rgb(0x2a1e36, 0.55f), 48 * u);
    panel.shadowColor = rgb(0x000000, 0.25f), panel.shadowOffset = {0, 6 * u};
    for (int i = 0; i < 3; ++i) {
        auto& h = ui.icon(0xE87D, {92 * u + i * 72 * u, 76 * u}, 68 * u, i < hearts ? rgb(0xff4d6d) : rgb(0x6b5a7a));
        h.outlineColor = rgb(0xffffff), h.outlineWidth = 3 * u;
    }
    ui.icon(0xE263, {330 * u, 76 * u}, 60 * u, rgb(0xffc83d));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", coins);
    auto& coinText = ui.text(buf, {372 * u, 50 * u}, 52 * u, rgb(0xffffff), engine::FontFace::Quicksand);
    coinText.outlineColor = rgb(0x3a2550), coinText.outlineWidth = 4 * u;

    // Title with outline and drop shadow.
    auto& title = ui.text("Spirit Quest", {screen.x * 0.5f, 34 * u}, 84 * u, rgb(0xfff6d8), engine::FontFace::Comfortaa,
                          UiDrawList::Align::Center);
    title.outlineColor = rgb(0x5a2e8a), title.outlineWidth = 6 * u;
    title.shadowColor = rgb(0x1a0f2a, 0.55f), title.shadowOffset = {0, 7 * u};

    // Level progress: a track and a filled bar with a star at its end.
    const glm::vec4 track(screen.x * 0.5f - 300 * u, 140 * u, 600 * u, 30 * u);
    auto& tr = ui.roundedRect(track, rgb(0x2a1e36, 0.6f), 15 * u);
    tr.outlineColor = rgb(0xffffff, 0.9f), tr.outlineWidth = 3 * u;
    auto& bar = ui.image({track.x + 5 * u, track.y + 5 * u, track.z - 10 * u, track.w - 10 * u}, nullptr, rgb(0x7ee36b), progress);
    bar.radius = 10 * u;
    ui.icon(0xE838, {track.x + track.z + 30 * u, track.y + track.w * 0.5f}, 64 * u, rgb(0xffd23f)).outlineColor = rgb(0x8a5a00);

    // The hero's portrait under the hearts, drawn live by its own camera.
    if (portrait) {
        const glm::vec4 frame(30 * u, 150 * u, 170 * u, 170 * u);
        auto& back = ui.roundedRect(frame, rgb(0xffffff), 36 * u);
        back.shadowColor = rgb(0x000000, 0.3f), back.shadowOffset = {0, 6 * u};
        auto& pic = ui.renderTextureImage({frame.x + 8 * u, frame.y + 8 * u, frame.z - 16 * u, frame.w - 16 * u}, portrait.get());
        pic.radius = 28 * u;
    }

    // A round timer: a radially filled disc over its dim track, with the star on it.
    const glm::vec4 timer(screen.x - 150 * u, 28 * u, 110 * u, 110 * u);
    ui.roundedRect(timer, rgb(0x2a1e36, 0.55f), 55 * u);
    auto& pie = ui.image({timer.x + 8 * u, timer.y + 8 * u, timer.z - 16 * u, timer.w - 16 * u}, nullptr, rgb(0xffb13d), progress,
                         UiDrawList::Fill::Radial);
    pie.radius = 47 * u;
    ui.icon(0xE838, {timer.x + timer.z * 0.5f, timer.y + timer.w * 0.5f}, 56 * u, rgb(0xffffff));

    // A button and a locked one, bottom right.
    const glm::vec4 play(screen.x - 330 * u, screen.y - 170 * u, 290 * u, 120 * u);
    auto& b = ui.roundedRect(play, rgb(0x56c23a), 60 * u);
    b.outlineColor = rgb(0xffffff), b.outlineWidth = 5 * u;
    b.shadowColor = rgb(0x1f4d12, 0.6f), b.shadowOffset = {0, 10 * u};
    auto& label = ui.text("PLAY", {play.x + play.z * 0.5f, play.y + 26 * u}, 66 * u, rgb(0xffffff), engine::FontFace::Comfortaa,
                          UiDrawList::Align::Center);
    label.outlineColor = rgb(0x2f7a1a), label.outlineWidth = 4 * u;
    const glm::vec4 locked(screen.x - 480 * u, screen.y - 160 * u, 100 * u, 100 * u);
    auto& l = ui.roundedRect(locked, rgb(0x8a7fa0), 30 * u);
    l.outlineColor = rgb(0xffffff), l.outlineWidth = 4 * u;
    ui.icon(0xE897, {locked.x + 50 * u, locked.y + 50 * u}, 64 * u, rgb(0xffffff));

    auto& help = ui.text("move: arrows  jump: space  shoot: J", {40 * u, screen.y - 70 * u}, 34 * u, rgb(0xffffff, 0.92f),
                         engine::FontFace::Quicksand);
    help.shadowColor = rgb(0x000000, 0.45f), help.shadowOffset = {0, 3 * u};
}

}  // namespace app
