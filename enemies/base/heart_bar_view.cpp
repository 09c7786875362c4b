// SPDX-License-Identifier: MIT
#include "enemies/base/heart_bar_view.h"

#include "enemies/base/enemy_base.h"
#include "enemies/base/heart_bar_upright.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

namespace enemies {

// Builds the bar as two nested sprites, a dark pill and a fill inside it, and hands both back
// through weak references. The enemy overload passes the enemy's own fields to the general one,
// after which EnemyBase::HeartBar can scale, colour and show the bar.
engine::Object& HeartBarView::build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                    EnemyBase& enemy) {
    return build(scene, parent, offset, enemy.heartBar, enemy.heartBarBG);
}

engine::Object& HeartBarView::build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                    engine::WeakRef<engine::Object>& heartBar,
                                    engine::WeakRef<engine::Object>& heartBarBG) {
    engine::Object& bg = scene.createObject("heartBarBG", &parent);
    bg.transform().setLocalPosition(offset);
    auto& back = bg.addComponent<engine::SpriteRenderer>();
    // The extra 0.06 leaves a rim of 0.03 on each side: 0.86 by 0.17 around a fill of 0.8 by 0.11.
    back.size = {kWidth + 0.06f, kHeight + 0.06f};
    back.color = {0.12f, 0.08f, 0.14f, 0.85f};
    back.cornerRadius = 0.5f;
    bg.addComponent<HeartBarUpright>();
    engine::Object& fill = scene.createObject("heartBar", &bg);
    // A hair in front of the pill so the two never fight for the same depth.
    fill.transform().setLocalPosition({-kWidth * 0.5f, 0.0f, 0.01f});
    auto& bar = fill.addComponent<engine::SpriteRenderer>();
    bar.size = {kWidth, kHeight};
    // With the pivot on the left edge at x = -0.4, the full bar reaches 0.4 and a half-scaled one
    // ends at 0.
    bar.pivot = {0.0f, 0.5f};
    bar.cornerRadius = 0.5f;
    bar.color = EnemyBase::HeartBarColor(1.0f);
    bg.setActive(false);
    heartBar = &fill;
    heartBarBG = &bg;
    return bg;
}

}  // namespace enemies
