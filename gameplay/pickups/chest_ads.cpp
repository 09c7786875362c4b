// SPDX-License-Identifier: MIT
#include "gameplay/pickups/chest_ads.h"

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/pickups/pickup_models.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace gameplay {

// Runs a chest that can be opened repeatedly: hits lower the hearts, the last one lifts the lid
// and pushes the popup, and the CloseChestAds event restores the hearts and shuts the lid. The hit
// box stays enabled while the chest is open, so it is isDeath that blocks further hits until the
// reset.
void ChestAds::onCreate() {
    PickupModels::chest(object().scene(), object());
    buildShootable({1.1f, 0.8f, 0.8f}, {0.0f, 0.4f, 0.0f}, {0.0f, 0.45f, 0.0f}, {0.0f, 1.25f, 0.0f});
}

void ChestAds::onEnable() {
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::CloseChestAds,
                                               toolkit::EventListener::bind(*this, &ChestAds::OnCloseChest));
}

void ChestAds::onDisable() {
    // Names the same object and method as the registration in onEnable; the two must be changed
    // together.
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::CloseChestAds,
                                             toolkit::EventListener::bind(*this, &ChestAds::OnCloseChest));
}

void ChestAds::OnCloseChest(engine::Component*, const toolkit::EventParam&) {
    // The sender is ignored, so an enabled chest that is only partly shot gets its hearts back
    // too.
    ResetChest();
}

void ChestAds::TakeDame() {
    heart -= 1;
    HeartBar();
    if (heart > 0) return;
    if (engine::Object* bg = heartBarBG.get()) bg->setActive(false);
    isDeath = true;
    setLid(true);
    ShowWind();
}

void ChestAds::ShowWind() {
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("collectCoin");
    toolkit::CanvasManager::Push(kPopup);
}

void ChestAds::ResetChest() {
    heart = kResetHeart;
    if (engine::Collider* c = box.get()) c->setEnabled(true);
    isDeath = false;
    setLid(false);
}

void ChestAds::setLid(bool open) {
    engine::Transform* lid = transform().find("Model/Lid");
    auto* tweens = engine::TweenManager::current();
    if (!lid) return;
    // The lid reaches from its hinge towards +z, so a negative turn about x lifts the front edge.
    const glm::vec3 to(open ? -70.0f : 0.0f, 0.0f, 0.0f);
    // Without a tween manager the lid jumps straight to the end angle.
    if (tweens)
        tweens->rotate(lid->object(), to, 0.35f, engine::Space::Local).ease(engine::Ease::OutBack);
    else
        lid->setLocalEulerAngles(to);
    if (engine::Transform* glow = transform().find("Model/Glow")) glow->object().setActive(open);
}

}  // namespace gameplay
