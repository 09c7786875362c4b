// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/audio/audio_manager.h"

namespace enemies {

namespace {

// Builds the boss's heart bar in one call and then animates it frame by frame. Build creates the
// canvas and its images and stores references to those that change later. The boss sets the fill
// amount itself. Hit and PlayAudio only load the countdowns flash_ and warning_, and onUpdate runs
// these down and turns them into colour, trail and blinking.
constexpr glm::vec4 kFill{0.93f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec4 kFlash{1.0f, 0.9f, 0.9f, 1.0f};

// Images made here ignore raycasts, so the bar takes no pointer input from what lies beneath it.
engine::Image& image(engine::Scene& s, engine::Object& parent, const char* name, glm::vec2 anchor,
                     glm::vec2 at, glm::vec2 size, glm::vec4 color, float radius) {
    engine::Object& o = s.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, at, size);
    auto& img = o.addComponent<engine::Image>();
    img.setColor(color);
    img.cornerRadius = radius;
    img.raycastTarget = false;
    return img;
}

}  // namespace

BossUI& BossUI::Build(engine::Scene& scene, const std::string& name) {
    engine::Object& root = scene.createObject("BossCanvas");
    root.addComponent<engine::Canvas>().sortOrder = 5;
    root.addComponent<engine::RectTransform>().stretch();
    auto& ui = root.addComponent<BossUI>();
    // Under the HUD's strip, in the middle of the screen's top; a boss level's toasts sit under it
    // (ToastMgr::kBossLevelLift).
    engine::Image& back = image(scene, root, "bossHeartBarBG", {0.5f, 1.0f}, {0, -205}, {760, 44},
                                {0.1f, 0.06f, 0.12f, 0.85f}, 22);
    ui.frame = &back;
    // The trail has the same place and size as the fill, so equal fill amounts end at the same
    // point.
    engine::Image& lag = image(scene, back.object(), "bossHeartBarLag", {0.5f, 0.5f}, {0, 0}, {740, 28},
                               {1.0f, 0.85f, 0.6f, 1.0f}, 14);
    lag.fill = engine::Image::Fill::Horizontal;
    ui.bossHeartBarLag = &lag;
    engine::Image& fill =
        image(scene, back.object(), "bossHeartBar", {0.5f, 0.5f}, {0, 0}, {740, 28}, kFill, 14);
    fill.fill = engine::Image::Fill::Horizontal;
    ui.bossHeartBar = &fill;
    // The background colour has zero alpha, so just the icon shows.
    engine::Image& heart =
        image(scene, back.object(), "bossHeart", {0.0f, 0.5f}, {-10, 0}, {72, 72}, {0, 0, 0, 0}, 0);
    heart.icon = 0xE87D;
    heart.iconColor = kFill;
    engine::Object& label = scene.createObject("bossName", &back.object());
    label.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {700, 40});
    auto& text = label.addComponent<engine::Text>();
    text.text = name;
    text.fontSize = 28.0f;
    text.bold = true;
    text.outline = 3.0f;
    engine::Image& warn = image(scene, back.object(), "bossWarning", {1.0f, 0.5f}, {52, 0}, {64, 64},
                                {0.95f, 0.2f, 0.15f, 1.0f}, 32);
    warn.icon = 0xE002;  // a warning sign
    warn.iconColor = {1, 1, 1, 1};
    warn.object().setActive(false);
    ui.bossWarning = &warn;
    return ui;
}

void BossUI::PlayAudio() {
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("alarm");
    // A warning given while another runs starts the second afresh; the times don't add up.
    warning_ = kWarningSeconds;
    if (engine::Image* w = bossWarning.get()) w->object().setActive(true);
}

void BossUI::Hit() {
    flash_ = kFlashSeconds;
}

void BossUI::onUpdate(float dt) {
    engine::Image* fill = bossHeartBar.get();
    // The trail sinks at a steady rate but stops at the fill: after a drop from 1.0 to 0.75 it
    // needs 0.25 / 0.35, about 0.7 s, to catch up. If the fill rises above it, the trail jumps up
    // with it.
    if (engine::Image* lag = bossHeartBarLag.get(); lag && fill)
        lag->setFillAmount(std::max(fill->fillAmount, lag->fillAmount - kLagSpeed * dt));
    if (fill) {
        // The colour is written each frame, so a tint set on the fill from elsewhere won't last.
        flash_ = std::max(0.0f, flash_ - dt);
        fill->setColor(flash_ > 0.0f ? kFlash : kFill);
    }
    if (warning_ > 0.0f) {
        warning_ -= dt;
        if (engine::Image* w = bossWarning.get()) {
            // Blinks four times a second while the warning lasts.
            const bool on = warning_ > 0.0f && std::fmod(warning_, 0.25f) > 0.1f;
            // In each quarter second the sign is bright for 0.15 s and dimmed, not hidden, for 0.1
            // s.
            w->setAlpha(on ? 1.0f : 0.25f);
            // Must happen in the very step that crosses zero, as the outer test skips this block
            // from then on.
            if (warning_ <= 0.0f) w->object().setActive(false);
        }
    }
}

}  // namespace enemies
