// SPDX-License-Identifier: MIT
#include "screens/shop/skin_popup.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/home/home_controller.h"
#include "screens/shop/shop_colours.h"
#include "screens/shop/skin_item.h"
#include "screens/shop/spirit_item.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/events/event_dispatcher.h"

namespace screens {

using services::RewardID;
using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Runs the shop popup from opening to closing. A press on an entry reaches SellectSkin or
// SellectSpirit, which note the viewed id, wear it if it is owned, show it on the home hero and
// let ActiveButton choose the actions. Video actions pass through AfterReward, which calls a Grant
// method only for an earned reward. Coin and skin gains go into Gamedata first and are then
// announced with UpdateData, which this popup also hears while enabled. Closing runs from
// CloseClick through Slide and ClosePopup to Pop.
constexpr float kSlideAway = -1500.0f;

void showAction(const engine::WeakRef<engine::Button>& b, bool on) {
    if (engine::Button* p = b.get()) p->object().setActive(on);
}

// The id is used as an index, so a skin's id must equal its place in the catalogue. An id outside
// it, or no DataManager, gives null, which callers have to test. The result points into the
// DataManager's own list.
const data::SkinInform* skinOf(int id) {
    const auto* dm = services::DataManager::Instance();
    if (!dm || id < 0 || id >= static_cast<int>(dm->skinsData.skinInform.size())) return nullptr;
    return &dm->skinsData.skinInform[static_cast<std::size_t>(id)];
}

const data::SpiritInform* spiritOf(int id) {
    const auto* dm = services::DataManager::Instance();
    if (!dm || id < 0 || id >= static_cast<int>(dm->spiritData.spiritInform.size())) return nullptr;
    return &dm->spiritData.spiritInform[static_cast<std::size_t>(id)];
}

// The same rule for the popup's entry lists: the position is the id. Gives null for an id outside
// the list or an entry that is gone.
template <class Item>
Item* at(const std::vector<engine::WeakRef<Item>>& list, int id) {
    return id >= 0 && id < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(id)].get() : nullptr;
}

}  // namespace

void SkinPopup::onEnable() {
    // CloseClick leaves this set, so without the reset the close button and Back would do nothing
    // after the popup is opened again.
    closing_ = false;
    Slide(true);
    data::Gamedata* gd = data::Gamedata::I();
    ActiveButton(gd ? gd->SkinSellect() : 0);
    const services::SDK* sdk = services::SDK::Instance();
    // Reads the same coinReward that GrantCoins pays, so the label and the payment agree.
    if (engine::Text* t = coinAdsTxt.get())
        t->text = "+" + std::to_string(sdk ? sdk->valueConfrig.coinReward : 0);
    for (auto& s : skinItem)
        if (SkinItem* i = s.get()) i->ChangerImgSellect(gd ? gd->SkinSellect() : 0);
    for (auto& s : spiritItem)
        if (SpiritItem* i = s.get()) i->ChangerImgSellect(gd ? gd->SpiritSellect() : 0);
    RefreshCoins();
    // Paired with the removal in onDisable, which names the same object and method; a disabled
    // popup does not react to the event.
    EventDispatcher::RegisterListener(EventID::UpdateData, toolkit::bind(*this, &SkinPopup::OnUpdateData));
}

void SkinPopup::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData, toolkit::bind(*this, &SkinPopup::OnUpdateData));
    // A slide still running is stopped here, so it does not go on moving the body of a disabled
    // popup.
    slide_.kill(false);
}

void SkinPopup::onStart() {
    // Wires one button: an unset one is skipped, and the click holds the popup weakly, so `fn`
    // runs only while the popup exists.
    auto hook = [this](const engine::WeakRef<engine::Button>& b, auto fn) {
        if (engine::Button* p = b.get())
            p->addClick([self = engine::WeakRef<SkinPopup>(this), fn] {
                if (SkinPopup* s = self.get()) fn(*s);
            });
    };
    hook(closeButton, [](SkinPopup& s) { s.CloseClick(); });
    hook(coinAdsButton, [](SkinPopup& s) { s.CoinAdsClick(); });
    hook(tryButton, [](SkinPopup& s) { s.TrySkinClick(); });
    hook(unlockButton, [](SkinPopup& s) { s.UnlockSkinClick(); });
    hook(buyButton, [](SkinPopup& s) { s.BuySkinClick(); });
    hook(getSpiritButton, [](SkinPopup& s) { s.GetSpiritClick(); });
    hook(normalButton, [](SkinPopup& s) { s.ActiveTab(0); });
    hook(rescueButton, [](SkinPopup& s) { s.ActiveTab(1); });
    hook(specialButton, [](SkinPopup& s) { s.ActiveTab(2); });
    hook(spiritButton, [](SkinPopup& s) { s.ActiveTab(3); });
    // Brings the pages and captions in line with tab_ before the first tab press.
    ActiveTab(tab_);
}

void SkinPopup::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    // Coins changed: the prices change colour.
    for (auto& s : skinItem)
        if (SkinItem* i = s.get()) i->Init();
    RefreshCoins();
    // The open tab tells which kind the action buttons serve. Tab 3 holds the spirits, and -1 asks
    // for the viewed spirit instead of a skin.
    if (tab_ == 3)
        ActiveButton(-1);
    else
        ActiveButton(idSkinView);
}

void SkinPopup::RefreshCoins() {
    data::Gamedata* gd = data::Gamedata::I();
    if (engine::Text* t = coinText.get()) t->text = std::to_string(gd ? gd->Coin() : 0);
}

void SkinPopup::ShowName(const std::string& name) {
    if (engine::Text* t = skinNameText.get()) t->text = name;
}

// An id outside the catalogue, or a missing record, changes nothing. A locked skin is only shown
// on the home hero; the record keeps the skin worn before.
void SkinPopup::SellectSkin(int idSkin) {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd || !skinOf(idSkin)) return;
    idSkinView = idSkin;
    if (gd->GetSkinUnlock(idSkin)) {
        gd->SetSkinSellect(idSkin);  // saves
        // Each entry compares its own id with the record, so the record has to change before this
        // loop.
        for (auto& s : skinItem)
            if (SkinItem* i = s.get()) i->ActiveSellect();
        EventDispatcher::PostEvent(EventID::SellectSkin, this);
    }
    // The frame follows what is looked at, worn or not.
    for (auto& s : skinItem)
        if (SkinItem* i = s.get()) i->ChangerImgSellect(idSkin);
    if (HomeController* home = HomeController::Instance()) home->ChangerSkinPlayer(idSkin);
    ActiveButton(idSkin);
}

// Works as SellectSkin does, but posts no event and asks for the spirit's actions with -1.
void SkinPopup::SellectSpirit(int idSpirit) {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd || !spiritOf(idSpirit)) return;
    idSPiritView = idSpirit;
    if (gd->GetSpiritUnlock(idSpirit)) {
        gd->SetSpiritSellect(idSpirit);  // saves
        for (auto& s : spiritItem)
            if (SpiritItem* i = s.get()) i->ActiveSellect();
    }
    for (auto& s : spiritItem)
        if (SpiritItem* i = s.get()) i->ChangerImgSellect(idSpirit);
    if (HomeController* home = HomeController::Instance()) home->ChangerSpirit(idSpirit);
    ActiveButton(-1);
}

// Decides in this order: the viewed spirit for -1, then an owned skin, which offers only the coin
// video, then the kind of a locked skin. An id outside the catalogue leaves the buttons as they
// were.
void SkinPopup::ActiveButton(int idSkin) {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return;
    if (idSkin == -1) {
        const data::SpiritInform* spirit = spiritOf(idSPiritView);
        // False also when there is no such spirit, so `spirit` is followed below only when it
        // exists.
        const bool locked = spirit && !gd->GetSpiritUnlock(idSPiritView);
        showAction(coinAdsButton, false);
        showAction(buyButton, false);
        showAction(tryButton, false);
        showAction(unlockButton, false);
        showAction(getSpiritButton, locked);
        if (locked)
            if (engine::Text* t = valueSpiritText.get())
                t->text = std::to_string(gd->GetSpiritCount(idSPiritView)) + " / " +
                          std::to_string(spirit->adsCount);
        ShowName(spirit ? spirit->name : "");
        return;
    }
    const data::SkinInform* skin = skinOf(idSkin);
    if (!skin) return;
    ShowName(skin->name);
    showAction(getSpiritButton, false);
    // coins for video, buy, try, unlock
    auto set = [&](bool coinAds, bool buy, bool tryIt, bool unlock) {
        // Each call states all four buttons, so none shown for the entry viewed before is left
        // over.
        showAction(coinAdsButton, coinAds);
        showAction(buyButton, buy);
        showAction(tryButton, tryIt);
        showAction(unlockButton, unlock);
    };
    if (gd->GetSkinUnlock(idSkin)) {
        set(true, false, false, false);
        return;
    }
    switch (skin->skintype) {
        case data::SkinType::rescue:
            // With an unlock level of 10, a player at level 9 is offered the coin video and the
            // trial; at level 10 only the unlock button is left.
            if (gd->CurrentLevel() < skin->levelUnlock)
                set(true, false, true, false);
            else
                set(false, false, false, true);
            break;
        case data::SkinType::coin:
            set(false, true, true, false);
            if (engine::Text* t = coinTxt.get()) {
                t->text = std::to_string(skin->coin);
                // A price that is too high only turns red. The button stays, and BuySkinClick
                // turns the press down.
                t->setColor(ShopColours::Price(gd->Coin(), skin->coin));
            }
            break;
        case data::SkinType::gift:
        case data::SkinType::spin:
        case data::SkinType::dailly:
            set(true, false, true, false);
            break;
    }
}

// Changes only the pages and the caption colours; the viewed entry and its action buttons stay as
// they are.
void SkinPopup::ActiveTab(int id) {
    tab_ = id;
    for (int i = 0; i < kTabs; ++i) {
        if (engine::Object* p = tabSkin[static_cast<std::size_t>(i)].get()) p->setActive(i == id);
        if (engine::Text* t = tabText[static_cast<std::size_t>(i)].get())
            t->setColor(i == id ? glm::vec4(1.0f, 0.84f, 0.2f, 1.0f) : glm::vec4(1.0f));
    }
}

// The shared way to every video reward. Without an SDK nothing is granted. The video may end after
// the popup is gone, so the callback holds it weakly and calls `onEarned` only if the popup still
// exists and the reward was earned.
void SkinPopup::AfterReward(RewardID placement, void (SkinPopup::*onEarned)()) {
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    engine::WeakRef<SkinPopup> self(this);
    sdk->ShowReward(
        *this,
        [self, onEarned](bool earned) {
            if (SkinPopup* s = self.get(); s && earned) (s->*onEarned)();
        },
        placement);
}

void SkinPopup::CoinAdsClick() {
    AfterReward(RewardID::GetCoinInSkinPopup, &SkinPopup::GrantCoins);
}

void SkinPopup::GrantCoins() {
    const services::SDK* sdk = services::SDK::Instance();
    // The coins are added before the event, because OnUpdateData reads the record again for the
    // prices and the total.
    if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(sdk ? sdk->valueConfrig.coinReward : 0);
    EventDispatcher::PostEvent(EventID::UpdateData, this);
}

void SkinPopup::TrySkinClick() {
    AfterReward(RewardID::TrySkinInSkinPopup, &SkinPopup::GrantTrial);
}

void SkinPopup::GrantTrial() {
    // The trial is recorded before the level starts to load, and the skin is not unlocked here.
    if (data::Gamedata* gd = data::Gamedata::I()) gd->SetTrySkin(idSkinView);  // saves
    if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadLevel();
}

void SkinPopup::BuySkinClick() {
    data::Gamedata* gd = data::Gamedata::I();
    const data::SkinInform* skin = skinOf(idSkinView);
    // An owned skin is never paid for twice.
    if (!gd || !skin || gd->GetSkinUnlock(idSkinView) || gd->Coin() < skin->coin) return;
    // With 700 coins and a price of 500, 200 are left; with 499 coins the check above has already
    // returned and nothing changes.
    gd->SetCoin(gd->Coin() - skin->coin);  // saves
    GainSkin();
}

void SkinPopup::UnlockSkinClick() {
    AfterReward(RewardID::UnlockSkinInSkinPopup, &SkinPopup::GrantUnlock);
}

void SkinPopup::GrantUnlock() {
    GainSkin();
}

// The common end of buying and of unlocking by video. The record changes first, so Init finds the
// skin owned and drops the lock, and SellectSkin takes its wearing branch. The event comes last
// and redraws the prices, the coins and the buttons from the finished state.
void SkinPopup::GainSkin() {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return;
    gd->SetSkinUnlock(idSkinView);
    gd->SetSkinSellect(idSkinView);  // saves
    if (SkinItem* i = at(skinItem, idSkinView)) i->Init();
    SellectSkin(idSkinView);
    EventDispatcher::PostEvent(EventID::UpdateData, this);
}

void SkinPopup::GetSpiritClick() {
    AfterReward(RewardID::GetSpiritInShop, &SkinPopup::GrantSpiritVideo);
}

void SkinPopup::GrantSpiritVideo() {
    data::Gamedata* gd = data::Gamedata::I();
    const data::SpiritInform* spirit = spiritOf(idSPiritView);
    // A reward that arrives for a spirit already owned adds nothing to its count.
    if (!gd || !spirit || gd->GetSpiritUnlock(idSPiritView)) return;
    gd->SetSpiritCount(idSPiritView);
    const int count = gd->GetSpiritCount(idSPiritView);
    if (engine::Text* t = valueSpiritText.get())
        t->text = std::to_string(count) + " / " + std::to_string(spirit->adsCount);
    // With an adsCount of 3, a count of 2 reads "2 / 3" and is only saved, while a count of 3
    // unlocks the spirit and wears it.
    if (count >= spirit->adsCount) {
        gd->SetSpiritUnlock(idSPiritView);
        gd->SetSpiritSellect(idSPiritView);  // saves
        if (SpiritItem* i = at(spiritItem, idSPiritView)) i->Init();
        // Comes after the unlock, so SellectSpirit moves the worn mark and ActiveButton hides the
        // video button.
        SellectSpirit(idSPiritView);
        return;
    }
    // A watched video is kept even if the game ends before the spirit is won.
    gd->Save();
    if (SpiritItem* i = at(spiritItem, idSPiritView)) i->Init();
}

// The first call wins: a second press, or Back during the slide, returns at once. The event is
// posted without waiting for the slide to end.
void SkinPopup::CloseClick() {
    if (closing_) return;
    closing_ = true;
    if (HomeController* home = HomeController::Instance()) home->MoveSkin(false);
    Slide(false);
    EventDispatcher::PostEvent(EventID::CloseSkinPopup, this);
}

// The callback ignores the result it is given, so the popup is popped whatever it is, provided it
// still exists. Without an SDK it is popped straight away.
void SkinPopup::ClosePopup() {
    auto close = [self = engine::WeakRef<SkinPopup>(this)](bool) {
        if (SkinPopup* s = self.get()) s->Pop();
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(close, RewardID::CloseSkinPopup);
    else
        close(false);
}

void SkinPopup::HandleSafeChoice() {
    auto* input = engine().system<engine::Input>();
    // Back takes the same path as the close button, so closing_ guards both.
    if (input && input->actionPressed(engine::Action::Back)) CloseClick();
}

// Moves the body between its resting place and one far to the left. Each way out of a closing
// slide has to reach ClosePopup: at once when there is no RectTransform or no tween manager,
// otherwise when the tween completes.
void SkinPopup::Slide(bool in) {
    engine::Object* o = body.get();
    auto* rt = o ? o->getComponent<engine::RectTransform>() : nullptr;
    auto* tweens = engine::TweenManager::current();
    if (!rt) {
        if (!in) ClosePopup();
        return;
    }
    // Taken once, while the body is still where the template put it. After a close the body lies
    // off to the left, and reading it again would make that the resting place.
    if (!restKnown_) rest_ = rt->anchoredPosition, restKnown_ = true;
    // A resting x of 40 gives an away x of -1460.
    const glm::vec2 away = rest_ + glm::vec2(kSlideAway, 0.0f);
    // Closing starts from where the body is now, so a close during the slide-in does not make it
    // jump.
    const glm::vec2 from = in ? away : rt->anchoredPosition;
    const glm::vec2 to = in ? rest_ : away;
    slide_.kill(false);
    if (!tweens) {
        rt->anchoredPosition = to;
        if (!in) ClosePopup();
        return;
    }
    rt->anchoredPosition = from;
    // The callbacks hold weak references, so a tween that outlives the body or the popup does
    // nothing to them.
    engine::WeakRef<engine::RectTransform> ref(rt);
    engine::WeakRef<SkinPopup> self(this);
    slide_ = tweens
                 ->value(0.0f, 1.0f, kSlideSeconds,
                         [ref, from, to](float t) {
                             if (engine::RectTransform* r = ref.get())
                                 r->anchoredPosition = glm::mix(from, to, t);
                         })
                 .ease(in ? engine::Ease::OutCubic : engine::Ease::InCubic)
                 .unscaled()
                 .onComplete([self, in] {
                     if (SkinPopup* s = self.get(); s && !in) s->ClosePopup();
                 });
    slide_.linkTo(*o);
}

}  // namespace screens
