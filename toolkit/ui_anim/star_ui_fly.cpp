// SPDX-License-Identifier: MIT
#include "toolkit/ui_anim/star_ui_fly.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/audio/audio_manager.h"

namespace toolkit {

// Flies an icon to a target in two legs chained by callbacks: a random hop, a pause, then a flight
// that ends with a sound and the icon's deactivation. Each callback holds the icon weakly and ends
// the chain if it is gone. Both legs go through moveTo, which expects points in the units
// PositionOf returns.
glm::vec3 StarUIFly::PositionOf(const engine::Object& o) {
    if (auto* rt = o.getComponent<engine::RectTransform>()) return glm::vec3(rt->worldRect().center(), 0.0f);
    return o.transform().position();
}

void StarUIFly::Fly(engine::Object& target) {
    const glm::vec3 p = PositionOf(object());
    engine::Random& rnd = engine().random();
    // From (500, 400) the hop lands at x 500 to 600 and y 300 to 350.
    const glm::vec3 hop(rnd.floatInclusive(p.x, p.x + 100.0f), rnd.floatInclusive(p.y - 100.0f, p.y - 50.0f),
                        p.z);
    engine::WeakRef<StarUIFly> self(this);
    engine::WeakRef<engine::Object> to(target);
    moveTo(hop, kFirstLegSeconds, [self, to] {
        StarUIFly* s = self.get();
        if (!s) return;
        s->target1 = to;
        s->invoke(kPauseSeconds, [self] {
            if (StarUIFly* f = self.get()) f->flyToEnd();
        });
    });
}

void StarUIFly::flyToEnd() {
    engine::Object* target = target1.get();
    if (!target) {  // the counter went away meanwhile: nothing to reach
        object().setActive(false);
        return;
    }
    engine::WeakRef<StarUIFly> self(this);
    // The position is read here and not in Fly, so a target that moved during the pause is still
    // met.
    moveTo(PositionOf(*target), kLastLegSeconds, [self] {
        StarUIFly* s = self.get();
        if (!s) return;
        if (AudioManager* a = AudioManager::Instance()) a->Shot("collectCoin");
        s->object().setActive(false);
    });
}

void StarUIFly::moveTo(const glm::vec3& to, float seconds, std::function<void()> done) {
    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    auto* rt = object().getComponent<engine::RectTransform>();
    if (!rt) {
        tweens->move(object(), to, seconds).onComplete(std::move(done));
        return;
    }
    // A UI rectangle is placed by its anchored position, in its parent's unscaled units.
    engine::RectTransform* parent = rt->parentRect();
    const glm::vec2 scale = parent ? parent->worldScale() : glm::vec2(1.0f);
    const glm::vec2 from = rt->anchoredPosition;
    // Only the offset between centres is converted, so anchors and pivot need no handling: 100
    // canvas units under a parent scale of 2 become 50 anchored units. The lower bound on the
    // scale avoids dividing by zero.
    const glm::vec2 end =
        from + (glm::vec2(to) - rt->worldRect().center()) / glm::max(scale, glm::vec2(1e-6f));
    engine::WeakRef<engine::RectTransform> ref(rt);
    tweens
        ->value(0.0f, 1.0f, seconds,
                [ref, from, end](float k) {
                    if (engine::RectTransform* r = ref.get()) r->anchoredPosition = from + (end - from) * k;
                })
        .linkTo(*rt)
        .onComplete(std::move(done));
}

}  // namespace toolkit
