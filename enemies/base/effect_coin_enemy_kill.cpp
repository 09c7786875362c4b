// SPDX-License-Identifier: MIT
#include "enemies/base/effect_coin_enemy_kill.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/level/game_manager.h"
#include "hazards/despawn/despaw_game_obj.h"
#include "services/sdk/sdk.h"

namespace enemies {

// Pays the coins for a kill and shows them as a "+N" label that rises and fades. The payment
// happens when the object is enabled, so spawning the template is all a caller has to do, and
// enabling the same object again pays again. The amount comes from the SDK's configuration when an
// SDK is found.
int EffectCoinEnemyKill::Reward() {
    engine::Engine* e = engine::Engine::current();
    if (auto* sdk = e ? e->findFirst<services::SDK>() : nullptr) return sdk->valueConfrig.coinKillEnemy;
    // With no engine or SDK, a default-constructed configuration supplies the reward.
    return services::ValueConfrig{}.coinKillEnemy;
}

void EffectCoinEnemyKill::onEnable() {
    const int reward = Reward();
    gameplay::GameManager::AddCoins(reward);
    engine::TextRenderer* t = text.get();
    if (t) {
        t->text = std::string("+").append(std::to_string(reward));
        // An earlier run's fade ends at alpha 0, so a reused label has to be made opaque again.
        t->color.a = 1.0f;
        t->outlineColor.a = 1.0f;
    }
    auto* tweens = engine::TweenManager::current();
    // Coins and text are already done here; without a tween manager only the motion and fade are
    // lost.
    if (!tweens) return;
    // Clears the object's older tweens first, so a leftover rise does not add to the new one.
    tweens->killAll(object());
    tweens->moveBy(object(), {0.0f, kRise, 0.0f}, kSeconds).ease(engine::Ease::OutCubic);
    if (t) {
        // The fade holds a weak reference because the label can be destroyed before the tween
        // ends.
        engine::WeakRef<engine::TextRenderer> weak(t);
        tweens
            ->value(1.0f, 0.0f, kSeconds,
                    [weak](float a) {
                        if (auto* r = weak.get()) r->color.a = a, r->outlineColor.a = a;
                    })
            .ease(engine::Ease::InQuad)
            .linkTo(*t);
    }
}

engine::Object& EffectCoinEnemyKill::Build(engine::Scene& scene, engine::Object* parent) {
    engine::Object& root = scene.createObject("coinKillEnemy", parent);
    auto& label = root.addComponent<engine::TextRenderer>();
    label.size = 0.45f;
    label.color = {1.0f, 0.84f, 0.25f, 1.0f};
    label.outlineColor = {0.35f, 0.18f, 0.02f, 1.0f};
    label.outlineWidth = 0.25f;
    auto& effect = root.addComponent<EffectCoinEnemyKill>();
    effect.text = &label;
    root.addComponent<hazards::DespawGameObj>().time = kLifetime;
    return root;
}

void EffectCoinEnemyKill::RegisterTemplate() {
    engine::TemplateRegistry::instance().add(kTemplate, Build);
}

}  // namespace enemies
