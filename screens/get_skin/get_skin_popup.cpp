// SPDX-License-Identifier: MIT
#include "screens/get_skin/get_skin_popup.h"

#include "data/progress/gamedata.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "gameplay/hero_anim/home_idle_animator.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/player/skin_model.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"

namespace screens {

// Builds the rescued character under its holder, gives it an idle animation and an endless turn,
// and connects two buttons that both lead to the home scene. The skin id comes from
// GameManager::idSkinRescue, read here for the model and again when the reward arrives, so that
// static must not change while the popup is open. Getting the skin goes through a rewarded video,
// and only an earned result unlocks and selects it. Closing, by button or Back action, goes
// through an interstitial.
void GetSkinPopup::onStart() {
    const int id = gameplay::GameManager::idSkinRescue;
    if (engine::Object* holder = skin.get()) {
        gameplay::SkinModel::buildLook(object().scene(), *holder, id);
        auto& anim = holder->addComponent<engine::Animator>();
        anim.setController(gameplay::homeIdleAnimator());
        // The handler holds a weak reference, so a click that arrives after the popup is gone does
        // nothing.
        anim.rebind();
        if (auto* tweens = engine::TweenManager::current())
            tweens->rotateAxis(*holder, engine::AxisY, 360.0f, 8.0f, engine::Space::Local)
                .relative()
                .ease(engine::Ease::Linear)
                .loops(-1, engine::LoopType::Restart);
    }
    if (engine::Text* t = nameText.get())
        if (const auto* entry = gameplay::SkinModel::entry(id)) t->text = entry->name;
    auto click = [this](void (GetSkinPopup::*fn)()) {
        return [self = engine::WeakRef<GetSkinPopup>(this), fn] {
            if (GetSkinPopup* p = self.get()) (p->*fn)();
        };
    };
    if (engine::Button* b = closeButton.get()) b->addClick(click(&GetSkinPopup::CloseClick));
    if (engine::Button* b = getSkinButton.get()) {
        b->addClick(click(&GetSkinPopup::GetSkinButton));
        // Starting at 0.95 lets the yoyo swing evenly around full size: half a second up to 1.05,
        // half a second back.
        b->object().transform().setLocalScale(glm::vec3(0.95f));
        if (auto* tweens = engine::TweenManager::current())
            pulse_ = tweens->scale(b->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
    }
}

void GetSkinPopup::onDisable() {
    pulse_.kill(false);
}

void GetSkinPopup::onUpdate(float) {
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) CloseClick();
}

void GetSkinPopup::GetSkinButton() {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    sdk->ShowReward(
        *this,
        [](bool earned) {
            // An unearned video leaves the popup open, so the player can try again or close it.
            if (!earned) return;
            const int id = gameplay::GameManager::idSkinRescue;
            if (data::Gamedata* gd = data::Gamedata::I()) {
                gd->SetSkinUnlock(id);
                gd->SetSkinSellect(id);  // saves the unlock with it
            }
            if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadHome();
        },
        services::RewardID::GetSkinRescue);
}

void GetSkinPopup::CloseClick() {
    services::SDK* sdk = services::SDK::Instance();
    // The result is ignored: the player goes home whatever the interstitial reports, and directly
    // when there is no SDK.
    auto home = [](bool) {
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadHome();
    };
    if (sdk)
        sdk->ShowInter(home, services::RewardID::CloseGetSkinPopup);
    else
        home(false);
}

}  // namespace screens
