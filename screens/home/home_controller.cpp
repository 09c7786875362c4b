// SPDX-License-Identifier: MIT
#include "screens/home/home_controller.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/player/skin_model.h"
#include "services/boot/load_scene_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

// Keeps the 3D home scene in step with the save: it shows one backdrop by level (20 gives 0, 21
// gives 1, 41 gives 2), one skin model and one spirit. onCreate sets the backdrop and records the
// hero's rest angles, and onStart opens the panel and dresses the hero from the stored selection.
// Later changes arrive through the SellectSkin event or MoveSkin, and both end in
// ChangerSkinPlayer. The rotateSkin flag links the camera slide to the turning done in onUpdate.
int HomeController::BackdropFor(int level) {
    if (level <= 20) return 0;
    if (level <= 40) return 1;
    return 2;
}

void HomeController::onCreate() {
    // An instance that fails the singleton check leaves the backdrops and rest angles untouched.
    if (!CheckInstance()) return;
    data::Gamedata* gd = data::Gamedata::I();
    const int shown = BackdropFor(gd ? gd->CurrentLevel() : 1);
    for (int i = 0; i < static_cast<int>(mapObj.size()); ++i)
        if (engine::Object* m = mapObj[static_cast<std::size_t>(i)].get()) m->setActive(i == shown);
    // Taken before any turning, because MoveSkin(false) rotates the hero back to exactly these
    // angles.
    if (engine::Object* c = character.get()) restEuler_ = c->transform().localEulerAngles();
}

void HomeController::onEnable() {
    EventDispatcher::RegisterListener(EventID::SellectSkin,
                                      toolkit::bind(*this, &HomeController::OnSellectSkin));
}

void HomeController::onDisable() {
    EventDispatcher::RemoveListener(EventID::SellectSkin,
                                    toolkit::bind(*this, &HomeController::OnSellectSkin));
}

void HomeController::OnSellectSkin(engine::Component*, const toolkit::EventParam&) {
    if (data::Gamedata* gd = data::Gamedata::I()) ChangerSkinPlayer(gd->SkinSellect());
}

void HomeController::onStart() {
    // Read before the panel opens: paying the win out clears it.
    const bool won = services::LoadSceneManager::isWin;
    toolkit::CanvasManager::Init("UI/", "HomePanel");
    data::Gamedata* gd = data::Gamedata::I();
    if (gd) {
        // Skin 0 and spirit 0 are unlocked at every start, as they are also the fallbacks used
        // below when there is no save data.
        gd->SetSkinUnlock(0);
        gd->SetSpiritUnlock(0);
        gd->Save();
    }
    if (engine::Object* c = confeti.get()) c->setActive(won);
    ChangerSkinPlayer(gd ? gd->SkinSellect() : 0);
    ChangerSpirit(gd ? gd->SpiritSellect() : 0);
}

void HomeController::onUpdate(float dt) {
    if (!rotateSkin) return;
    if (engine::Object* c = character.get()) {
        glm::vec3 e = c->transform().localEulerAngles();
        // Scaled by frame time, so the default 90 degrees per second makes a full turn in 4
        // seconds at any frame rate.
        e.y += speed * dt;
        c->transform().setLocalEulerAngles(e);
    }
}

void HomeController::ShowOnly(std::vector<engine::WeakRef<engine::Object>>& list, int index) {
    for (int i = 0; i < static_cast<int>(list.size()); ++i)
        if (engine::Object* o = list[static_cast<std::size_t>(i)].get()) o->setActive(i == index);
}

void HomeController::ChangerSkinPlayer(int idSkinView) {
    if (idSkinView < kBaseSkins) {
        DressBase(idSkinView);
        ShowOnly(skins, 0);
        return;
    }
    // Ids 0 to 7 share element 0, so later ids shift down by 7: skin 8 uses element 1 and skin 10
    // uses element 3.
    const int k = idSkinView - (kBaseSkins - 1);
    // An id past the list keeps the model now on show instead of hiding them all.
    if (k >= static_cast<int>(skins.size())) {
        engine::Log::warning("HomeController: no model for skin " + std::to_string(idSkinView));
        return;
    }
    ShowOnly(skins, k);
}

void HomeController::DressBase(int id) {
    // The start value -1 matches no skin id, so the first call builds a look; after that, asking
    // for the same id skips the rebuild.
    if (skins.empty() || id == baseSkin_) return;
    engine::Object* base = skins[0].get();
    if (!base) return;
    if (engine::Transform* old = base->transform().find("Model")) {
        old->object().setName("ModelOld");  // out of the animator's way before it is gone
        old->object().destroy();
    }
    gameplay::SkinModel::buildLook(base->scene(), *base, id);
    // The old model's parts are gone, so the animator has to bind again to the ones just built.
    if (auto* anim = base->getComponent<engine::Animator>()) anim->rebind();
    baseSkin_ = id;
}

void HomeController::ChangerSpirit(int idSSpiritView) {
    ShowOnly(spirit, idSSpiritView);
}

void HomeController::MoveSkin(bool moveStart) {
    auto* tweens = engine::TweenManager::current();
    engine::Object* cam = camera.get();
    if (!tweens || !cam) return;
    engine::WeakRef<HomeController> self(this);
    if (moveStart) {
        tweens->moveAxis(*cam, engine::AxisX, kShopCameraX, 0.3f, engine::Space::Local)
            .ease(engine::Ease::Linear)
            .onComplete([self] {
                if (HomeController* h = self.get()) h->rotateSkin = true;
            });
        return;
    }
    // Going back reapplies the stored selection, which replaces any skin or spirit that was only
    // being viewed.
    if (data::Gamedata* gd = data::Gamedata::I()) {
        ChangerSpirit(gd->SpiritSellect());
        ChangerSkinPlayer(gd->SkinSellect());
    }
    tweens->moveAxis(*cam, engine::AxisX, 0.0f, 0.3f, engine::Space::Local)
        .ease(engine::Ease::Linear)
        .onComplete([self] {
            HomeController* h = self.get();
            if (!h) return;
            // Turning stops before the half-second rotation starts, otherwise onUpdate would keep
            // adding to the angle the tween is setting.
            h->rotateSkin = false;
            if (engine::Object* c = h->character.get())
                if (auto* t = engine::TweenManager::current())
                    t->rotate(*c, h->restEuler_, 0.5f, engine::Space::Local);
        });
}

}  // namespace screens
