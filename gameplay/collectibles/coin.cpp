// SPDX-License-Identifier: MIT
#include "gameplay/collectibles/coin.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/physics/circle_collider.h"
#include "engine/tiled/component_classes.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/collectibles/coin_effect.h"
#include "gameplay/collectibles/coin_model.h"
#include "gameplay/level/game_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

void Coin::onCreate() {
    CoinModel::build(object().scene(), object());
    object().addComponent<engine::CircleCollider>(0.32f).setTrigger(true);
}

void Coin::onStart() {
    // The first pickup of the level should not build its sparkle in the middle of a run.
    if (auto* content = toolkit::ContentMgr::Instance())
        if (content->pool().madeCount(CoinEffect::kTemplate) == 0 &&
            engine::TemplateRegistry::instance().has(CoinEffect::kTemplate))
            content->pool().prewarm(CoinEffect::kTemplate, 3);
    engine::Object* model = transform().find("Model") ? &transform().find("Model")->object() : nullptr;
    auto* tweens = engine::TweenManager::current();
    if (!model || !tweens) return;
    // Neighbouring coins turn out of step, so a row never shows all its edges at once.
    const float phase = std::fmod(transform().position().x * 47.0f, 360.0f);
    model->transform().setLocalEulerAngles({0.0f, phase, 0.0f});
    tweens->rotateAxis(*model, engine::AxisY, 360.0f, kSpinSeconds, engine::Space::Local)
        .relative()
        .ease(engine::Ease::Linear)
        .loops(-1, engine::LoopType::Restart);
}

void Coin::onTriggerEnter(engine::Collider& other) {
    // A hero with several colliders may touch it twice in one step: only the first one counts.
    if (!other.object().compareTag("Player") || !object().activeInHierarchy()) return;
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("collectCoin");
    GameManager::AddCoins(kValue);
    if (auto* content = toolkit::ContentMgr::Instance())
        content->GetItem("coinEffect", transform().position(), glm::quat(1, 0, 0, 0));
    object().setActive(false);
}

void registerCollectibleClasses(engine::ComponentClasses& classes) {
    CoinEffect::RegisterTemplate();
    if (classes.find("Coin")) return;
    classes.add<Coin>("Coin", "a gold coin worth 10, picked up by the hero", engine::FieldTable());
}

}  // namespace gameplay
