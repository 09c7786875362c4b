// SPDX-License-Identifier: MIT
#include "screens/chest/chest_popup.h"

#include <string>
#include <vector>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/sdk/sdk.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/events/event_dispatcher.h"

namespace screens {

namespace {

// Each time the popup is enabled it draws one coin amount and one life amount from the tuning
// record, and each is paid out when its rewarded video ends as earned. onEnable writes the two
// amounts into fields, and Offer's callback reads the same fields, so what the player sees is what
// gets added. onStart connects the buttons through weak references, and both reward buttons end up
// in Offer. CloseClick is the one way out, shared by the close button and the back action.
int pick(engine::Engine& e, const std::vector<int>& values) {
    if (values.empty()) return 0;
    // The upper bound is exclusive: three values give index 0, 1 or 2. An empty list has no index
    // to draw, hence the early 0.
    return values[static_cast<std::size_t>(e.random().intExclusive(0, static_cast<int>(values.size())))];
}

}  // namespace

void ChestPopup::onEnable() {
    services::SDK* sdk = engine().findFirst<services::SDK>();
    const services::ValueConfrig defaults;
    const services::ValueConfrig& config = sdk ? sdk->valueConfrig : defaults;
    coinClollect = pick(engine(), config.coinChestAds);
    lifeCollect = pick(engine(), config.lifeChestAds);
    if (engine::Text* t = coinTxt.get()) t->text = std::to_string(coinClollect);
    if (engine::Text* t = lifeTxt.get()) t->text = std::to_string(lifeCollect);
    auto* tweens = engine::TweenManager::current();
    for (auto [button, pulse] :
         {std::pair{getCoinButton.get(), &pulseCoin_}, std::pair{getLifeButton.get(), &pulseLife_}}) {
        if (!button) continue;
        // Offer hides a button once its reward is paid, so a new opening has to bring it back.
        button->object().setActive(true);
        button->object().transform().setLocalScale(glm::vec3(0.95f));
        // A pulse that is still running is kept, otherwise a second endless tween would work on
        // the same scale.
        if (tweens && !pulse->alive())
            *pulse =
                tweens->scale(button->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
    }
    if (engine::Object* box = popup.get(); box && tweens) {
        box->transform().setLocalScale(glm::vec3(0.0f));
        tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
    }
}

void ChestPopup::onDisable() {
    pulseCoin_.kill(false);
    pulseLife_.kill(false);
}

void ChestPopup::onStart() {
    auto click = [this](void (ChestPopup::*fn)()) {
        // The weak reference turns a click into a no-op once the popup is gone.
        return [self = engine::WeakRef<ChestPopup>(this), fn] {
            if (ChestPopup* p = self.get()) (p->*fn)();
        };
    };
    if (engine::Button* b = getCoinButton.get()) b->addClick(click(&ChestPopup::GetCoinClick));
    if (engine::Button* b = getLifeButton.get()) b->addClick(click(&ChestPopup::GetLifeClick));
    if (engine::Button* b = closeButton.get()) b->addClick(click(&ChestPopup::CloseClick));
}

void ChestPopup::GetCoinClick() {
    Offer(true);
}

void ChestPopup::GetLifeClick() {
    Offer(false);
}

void ChestPopup::Offer(bool coins) {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    engine::WeakRef<ChestPopup> self(this);
    sdk->ShowReward(
        *this,
        [self, coins](bool earned) {
            ChestPopup* p = self.get();
            if (!p || !earned) return;
            const int amount = coins ? p->coinClollect : p->lifeCollect;
            if (data::Gamedata* gd = data::Gamedata::I()) {
                if (coins)
                    gd->SetCoin(gd->Coin() + amount);
                else
                    gd->SetLife(gd->Life() + amount);
            }
            // Sent after the totals change, so listeners that read Gamedata find the new numbers.
            toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateData, p);
            if (auto* toasts = toolkit::ToastMgr::Instance())
                toasts->Show("+" + std::to_string(amount) + (coins ? " Coin" : " Life"));
            // Hiding the button closes this offer until the next onEnable, while the other one
            // stays open.
            if (engine::Button* b = (coins ? p->getCoinButton : p->getLifeButton).get())
                b->object().setActive(false);
        },
        coins ? services::RewardID::GetCoinChestInGame : services::RewardID::GetLifeChestInGame);
}

void ChestPopup::CloseClick() {
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::CloseChestAds, this);
    Pop();
}

void ChestPopup::HandleSafeChoice() {
    CloseClick();
}

}  // namespace screens
