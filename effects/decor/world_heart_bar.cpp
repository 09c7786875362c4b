// SPDX-License-Identifier: MIT
#include "effects/decor/world_heart_bar.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"

namespace effects {

// Draws a heart count as a coloured bar that shrinks towards its left end. `build` creates the
// background, the fill under it and the component on the parent; `show` then scales and recolours
// the fill, reveals the background and restarts the hide timer.
glm::vec4 WorldHeartBar::colorFor(float f) {
    if (f >= 0.66f) return engine::rgb(0x5ee35b);
    if (f >= 0.33f) return engine::rgb(0xffd23f);
    return engine::rgb(0xff4d4d);
}

void WorldHeartBar::show(int hearts, int total) {
    // The clamp keeps overheal or negative hearts inside the bar. 2 of 3 gives 0.667, green; 1 of
    // 3 gives 0.333, yellow.
    fraction_ =
        total > 0 ? std::clamp(static_cast<float>(hearts) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
    if (engine::Object* b = bar.get()) {
        glm::vec3 s = b->transform().localScale();
        b->transform().setLocalScale({fraction_, s.y, s.z});
    }
    if (auto* f = fill.get()) f->color = colorFor(fraction_);
    if (auto* bg = background.get()) bg->setActive(true);
    if (hideDelay > 0.0f) {
        // Drops the pending hide, or an earlier hit's timer would hide the bar too soon after this
        // one.
        if (hideCall_) cancelInvoke(hideCall_);
        hideCall_ = invoke(hideDelay, [this] {
            // Zero marks that no call is pending, so the next `show` does not cancel one that has
            // already run.
            hideCall_ = 0;
            if (auto* bg = background.get()) bg->setActive(false);
        });
    }
}

WorldHeartBar& WorldHeartBar::build(engine::Scene& scene, engine::Object& parent, const glm::vec3& offset,
                                    float width) {
    engine::Object& bg = scene.createObject("heartBarBG", &parent);
    bg.transform().setLocalPosition(offset);
    auto& back = bg.addComponent<engine::SpriteRenderer>();
    back.size = {width + 0.08f, 0.2f};
    back.color = engine::rgb(0x2a1e36, 0.85f);
    back.cornerRadius = 0.5f;
    engine::Object& barObj = scene.createObject("heartBar", &bg);
    // The origin sits on the bar's left edge and the pivot below matches it, so scaling x moves
    // only the right end.
    barObj.transform().setLocalPosition({-width * 0.5f, 0.0f, 0.01f});
    auto& sprite = barObj.addComponent<engine::SpriteRenderer>();
    sprite.size = {width, 0.12f};
    sprite.pivot = {0.0f, 0.5f};
    sprite.cornerRadius = 0.5f;
    sprite.color = colorFor(1.0f);
    sprite.sortingOrder = 1;
    auto& hb = parent.addComponent<WorldHeartBar>();
    hb.background = &bg;
    hb.bar = &barObj;
    hb.fill = &sprite;
    return hb;
}

}  // namespace effects
