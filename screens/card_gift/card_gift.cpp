// SPDX-License-Identifier: MIT
#include "screens/card_gift/card_gift.h"

#include <algorithm>
#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Runs one gift card: it compares the shared count of earned videos with the card's price and
// switches between the watch button, the take button and the owned mark. SetData decides the whole
// look, on enabling and at each UpdateData event. The click methods leave the widgets alone and
// post that event instead, so other listening cards refresh as well.
void show(engine::Object* o, bool on) {
    if (o) o->setActive(on);
}
void show(const engine::WeakRef<engine::Button>& b, bool on) {
    if (engine::Button* p = b.get()) p->object().setActive(on);
}

}  // namespace

void CardGift::onEnable() {
    SetData();
    if (engine::Button* b = getAdsButton.get())
        if (auto* tweens = engine::TweenManager::current()) {
            // Ending the old pulse and setting 0.95 first makes each enabling start from the same
            // size. The tween then swings between 0.95 and 1.05 without end, until onDisable kills
            // it.
            pulse_.kill(false);
            b->object().transform().setLocalScale(glm::vec3(0.95f));
            pulse_ = tweens->scale(b->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
        }
    EventDispatcher::RegisterListener(EventID::UpdateData, toolkit::bind(*this, &CardGift::OnUpdateData));
}

void CardGift::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData, toolkit::bind(*this, &CardGift::OnUpdateData));
    pulse_.kill(false);
}

void CardGift::onStart() {
    // The handlers hold a weak reference, so a click that arrives after the card is gone does
    // nothing.
    engine::WeakRef<CardGift> self(this);
    if (engine::Button* b = getAdsButton.get())
        b->addClick([self] {
            if (CardGift* c = self.get()) c->GetAdsClick();
        });
    if (engine::Button* b = collectButton.get())
        b->addClick([self] {
            if (CardGift* c = self.get()) c->CollectClick();
        });
}

void CardGift::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    SetData();
}

void CardGift::SetData() {
    const data::Gamedata* gd = data::Gamedata::I();
    const int n = gd ? gd->AdsGiftCount() : 0;
    const bool reached = n >= valueAds;
    show(getAdsButton, !reached);
    show(collectButton, reached);
    show(checkCanCollect.get(), reached);
    const bool taken = gd && gd->GetSkinUnlock(idSkin);
    show(checkCollect.get(), taken);
    // Taking the skin spends the count, so a taken card shows its full price: with valueAds 5 and
    // 2 videos left it reads "5/5 AD", not "2/5 AD".
    const int shown = taken ? valueAds : n;
    if (engine::Text* t = valueAdstext.get())
        t->text = std::to_string(shown) + "/" + std::to_string(valueAds) + " AD";
    // A price of zero or less counts as full, which also avoids dividing by zero. Otherwise 3
    // videos of 5 fill 0.6.
    if (engine::Image* bar = valueImage.get())
        bar->setFillAmount(taken || valueAds <= 0 ? 1.0f
                                                  : static_cast<float>(n) / static_cast<float>(valueAds));
    // This has to follow the choice made from the count, since it overrides it: an owned skin
    // offers neither button, however many videos are left.
    if (taken) {
        show(getAdsButton, false);
        show(collectButton, false);
        show(checkCanCollect.get(), false);
    }
}

bool CardGift::CanCollect() const {
    const data::Gamedata* gd = data::Gamedata::I();
    return gd && gd->AdsGiftCount() >= valueAds && !gd->GetSkinUnlock(idSkin);
}

engine::Button* CardGift::ShownButton() const {
    for (engine::Button* b : {collectButton.get(), getAdsButton.get()})
        if (b && b->object().activeInHierarchy()) return b;
    return nullptr;
}

void CardGift::GetAdsClick() {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    engine::WeakRef<CardGift> self(this);
    // The ad adapter counts the earned video; the cards only show the new count.
    sdk->ShowReward(
        *this,
        [self](bool earned) {
            // The callback may come after the card is gone, hence the weak reference. A video that
            // was not earned posts nothing.
            if (CardGift* c = self.get(); c && earned) EventDispatcher::PostEvent(EventID::UpdateData, c);
        },
        services::RewardID::GetCardGift);
}

void CardGift::CollectClick() {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd || !CanCollect()) return;
    data::GameDataSave& d = gd->Data();
    // CanCollect has made sure that the count covers the price and the skin is new, so 7 videos at
    // a price of 5 leave 2 and a skin is not paid for twice.
    d.adsGiftCount -= valueAds;
    gd->SetSkinUnlock(idSkin);
    d.skinSellect = idSkin;
    gd->Save();
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("spinWin");
    // The events come after the changes and the save, so listeners read the new count and skin.
    EventDispatcher::PostEvent(EventID::UpdateData, this);
    EventDispatcher::PostEvent(EventID::SellectSkin, this);
}

}  // namespace screens
