// SPDX-License-Identifier: MIT
#include "screens/daily_reward/daily_reward_popup.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/local_clock.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"
#include "toolkit/ui_anim/star_ui_fly.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Runs the seven-day reward: it works out whether the next day is open, grants it, saves the step
// and then plays pictures flying to a counter. The state of the run lives in Gamedata, as the
// number of days claimed and the date of the last claim, and CheckCanCollect redraws the cards
// from it on opening and after each claim. Both claim buttons lead to Claim, the doubled one by
// way of a rewarded video. Claim saves before Fly starts, so the effect only delays when counters
// elsewhere are told, and onDisable tells them if the popup closes first.
enum class Kind { Coin, Life, Skin };

// What each day of the run gives.
constexpr Kind kDayKind[DailyRewardPopup::kDays] = {Kind::Coin, Kind::Life, Kind::Coin, Kind::Coin,
                                                    Kind::Life, Kind::Coin, Kind::Skin};

// The day is a zero-based index and must lie in 0 to 6, as the array is read unchecked. For day 6
// the number is the skin to unlock, not a quantity, which is why its card says "Unlock".
int dayAmount(const services::ValueConfrig& c, int day) {
    const int amounts[DailyRewardPopup::kDays] = {c.day1, c.day2, c.day3, c.day4, c.day5, c.day6, c.day7};
    return amounts[day];
}

services::ValueConfrig config() {
    services::SDK* sdk = services::SDK::Instance();
    return sdk ? sdk->valueConfrig : services::ValueConfrig{};
}

void show(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}

// An index outside the list gives null, so callers can loop over all days even if the template
// filled a list only partly.
template <class T>
T* at(const std::vector<engine::WeakRef<T>>& v, int i) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)].get() : nullptr;
}

}  // namespace

void DailyRewardPopup::onEnable() {
    // Must come before CheckCanCollect, because CanClaim compares the last claim with this date.
    today = engine::LocalClock::now().dateStamp();
    CheckCanCollect();
    const services::ValueConfrig cfg = config();
    for (int i = 0; i < kDays; ++i)
        if (engine::Text* t = at(valueText, i))
            t->text = i == kDays - 1 ? std::string("Unlock") : "+" + std::to_string(dayAmount(cfg, i));
    show(coin, false);
    show(life, false);
    if (engine::Object* strip = daylyAnim.get()) strip->transform().setLocalScale(glm::vec3(0.0f));
    // Clears away pictures that an earlier fly effect may have left showing.
    for (auto* pictures : {&coinFx, &lifeFx})
        for (const auto& p : *pictures)
            if (toolkit::StarUIFly* f = p.get()) f->object().setActive(false);
    RefreshCounters();
    // Registered ahead of the early return below, so the totals stay current even when there is no
    // tween manager.
    EventDispatcher::RegisterListener(EventID::UpdateData,
                                      toolkit::bind(*this, &DailyRewardPopup::OnUpdateData));

    auto* tweens = engine::TweenManager::current();
    if (!tweens) return;
    if (engine::Object* box = popup.get()) {
        box->transform().setLocalScale(glm::vec3(0.0f));
        tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
    }
    if (engine::Button* b = claimX2Button.get()) {
        // The old loop has to stop before the scale is reset, or it would go on changing it beside
        // the new one.
        pulse_.kill(false);
        b->object().transform().setLocalScale(glm::vec3(0.95f));
        pulse_ = tweens->scale(b->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
    }
}

void DailyRewardPopup::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData,
                                    toolkit::bind(*this, &DailyRewardPopup::OnUpdateData));
    pulse_.kill(false);
    // Closed before the pictures landed: the counters elsewhere still show the new totals.
    if (flying_ && !object().destroyed()) EventDispatcher::PostEvent(EventID::UpdateData, this);
    // Without this reset, the next close would post the update again although nothing was claimed.
    flying_ = false;
}

void DailyRewardPopup::onStart() {
    auto click = [this](auto fn) {
        return [self = engine::WeakRef<DailyRewardPopup>(this), fn] {
            if (DailyRewardPopup* p = self.get()) fn(*p);
        };
    };
    if (engine::Button* b = closeButton.get())
        b->addClick(click([](DailyRewardPopup& p) { p.CloseClick(); }));
    if (engine::Button* b = claimButton.get()) b->addClick(click([](DailyRewardPopup& p) { p.Claim(1); }));
    if (engine::Button* b = claimX2Button.get())
        b->addClick(click([](DailyRewardPopup& p) { p.ClaimX2Click(); }));
}

// DayDaily counts the days claimed, so it is also the index of the next reward: 0 is open without
// a date check, 1 to 6 need a last claim dated before today, and 7 means the run is over. The
// comparison is strict, so a claim made today blocks another one today.
bool DailyRewardPopup::CanClaim() const {
    const data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return false;
    const int next = gd->DayDaily();
    if (next == 0) return true;
    // Whole calendar dates (yyyymmdd): a stamp from an older save (1–31) is long ago.
    return next < kDays && gd->DateTimeDaily() < today;
}

void DailyRewardPopup::CheckCanCollect() {
    // Hidden first and shown again only by a lit card, so a finished run or a day already claimed
    // leaves it hidden.
    show(button, false);
    const data::Gamedata* gd = data::Gamedata::I();
    const int next = gd ? gd->DayDaily() : 0;
    const bool claimable = CanClaim();
    for (int i = 0; i < static_cast<int>(bgDay.size()); ++i) {
        engine::Image* bg = at(bgDay, i);
        // With next at 3 and a claim possible, cards 0 to 2 are collected, card 3 is lit and cards
        // 4 to 6 keep their look. After the claim next is 4, and card 3 joins the collected ones
        // on the following pass.
        const bool lit = i == next && claimable;
        if (engine::Object* f = at(focus, i)) f->setActive(lit);
        if (lit) {
            show(button, true);
            if (bg) bg->setColor(bgCanCollect);
        } else if (i < next) {
            if (bg) bg->setColor(bgCollected);
            if (engine::Object* c = at(checkCollected, i)) c->setActive(true);
        }
    }
    const bool doubled = next != kDays - 1;
    if (engine::Button* b = claimX2Button.get()) b->object().setActive(doubled);
    // Alone on the skin day, the claim button takes the middle.
    if (engine::Button* b = claimButton.get())
        if (auto* rt = b->object().getComponent<engine::RectTransform>())
            rt->anchoredPosition.x = doubled ? claimOffset : 0.0f;
    if (engine::Text* t = comeBackText.get()) {
        t->object().setActive(!claimable);
        t->text = next >= kDays ? "All seven days collected!"
                                : "Come back tomorrow for day " + std::to_string(next + 1) + "!";
    }
    // Enter or the pad's A claims; with nothing to claim it closes.
    firstSelected = claimable ? claimButton.get() : closeButton.get();
    // Comes after firstSelected is set, as the claim buttons may just have been hidden.
    toolkit::CanvasManager::RefreshFocus();
}

void DailyRewardPopup::Claim(int multiplier) {
    data::Gamedata* gd = data::Gamedata::I();
    // Checked here as well as in ClaimX2Click, because the day may have been claimed by the time a
    // video ends.
    if (!gd || !CanClaim()) return;
    const int day = gd->DayDaily();
    const services::ValueConfrig cfg = config();
    const int amount = dayAmount(cfg, day);
    data::GameDataSave& d = gd->Data();
    switch (kDayKind[day]) {
        case Kind::Coin:
            d.coin = data::Gamedata::AddSaturated(d.coin, multiplier * amount);
            break;
        case Kind::Life:
            d.life = data::Gamedata::AddSaturated(d.life, multiplier * amount);
            break;
        case Kind::Skin:
            // The multiplier plays no part for a skin; the new skin is unlocked and put on at
            // once.
            gd->SetSkinUnlock(amount);
            d.skinSellect = amount;
            break;
    }
    // The reward and the step of the run are one save.
    d.dayDaily = day + 1;
    // Uses the clock and not the stored date: opened at 23:59 and claimed at 00:01, the claim
    // counts for the new day.
    d.dateTimeDaily = engine::LocalClock::now().dateStamp();
    gd->Save();
    if (kDayKind[day] == Kind::Skin) EventDispatcher::PostEvent(EventID::SellectSkin, this);
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("collectCoin");
    // Reads the step just saved, so it has to follow the change to dayDaily.
    CheckCanCollect();
    // Uses the day read before the step moved on, so the pictures leave from the card that was
    // claimed. A skin has no counter to fly to.
    if (kDayKind[day] != Kind::Skin) startRoutine(Fly(kDayKind[day] == Kind::Coin, day));
}

void DailyRewardPopup::ClaimX2Click() {
    services::SDK* sdk = services::SDK::Instance();
    // Asked before the video starts, so nobody watches one with nothing to claim.
    if (!sdk || !CanClaim()) return;
    engine::WeakRef<DailyRewardPopup> self(this);
    sdk->ShowReward(
        *this,
        [self](bool earned) {
            if (DailyRewardPopup* p = self.get(); p && earned) p->Claim(2);
        },
        services::RewardID::ClaimDailyX2);
}

void DailyRewardPopup::CloseClick() {
    engine::WeakRef<DailyRewardPopup> self(this);
    // The result is ignored: the popup closes whatever the callback reports, and directly when
    // there is no SDK.
    auto close = [self](bool) {
        if (DailyRewardPopup* p = self.get()) p->Pop();
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(close, services::RewardID::CloseDailyButton);
    else
        close(true);
}

void DailyRewardPopup::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    RefreshCounters();
}

void DailyRewardPopup::RefreshCounters() {
    const data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return;
    if (engine::Text* t = coinText.get()) t->text = std::to_string(gd->Coin());
    if (engine::Text* t = lifeText.get()) t->text = std::to_string(gd->Life());
}

void DailyRewardPopup::ShowCoin(bool on) {
    engine::Object* strip = daylyAnim.get();
    auto* tweens = engine::TweenManager::current();
    if (!strip || !tweens) return;
    // Stops a grow or shrink still under way, so two tweens do not pull the strip's scale in
    // different directions.
    tweens->killAll(*strip);
    tweens->scale(*strip, glm::vec3(on ? 1.0f : 0.0f), 0.25f)
        .ease(on ? engine::Ease::OutBack : engine::Ease::InQuad);
}

engine::Routine DailyRewardPopup::Fly(bool coins, int day) {
    // Set before the first wait, so a close at any later point of the flight makes onDisable send
    // the update.
    flying_ = true;
    show(coin, coins);
    show(life, !coins);
    ShowCoin(true);
    co_await engine::wait(kFlyStart);
    auto& pictures = coins ? coinFx : lifeFx;
    const int count =
        coins ? static_cast<int>(pictures.size()) : std::min<int>(kLifePictures, pictures.size());
    for (int i = 0; i < count; ++i) {
        toolkit::StarUIFly* picture = at(pictures, i);
        engine::Object* from = at(itemIcon, day);
        engine::Object* to = (coins ? coinIcon : lifeIcon).get();
        if (picture && from && to) {
            auto* rt = picture->object().getComponent<engine::RectTransform>();
            auto* start = from->getComponent<engine::RectTransform>();
            // Moves the picture by the distance between the two centres: from (100, 100) to a card
            // at (300, 500) it shifts by (200, 400). Measuring from its present place makes this
            // work wherever the last flight left it.
            if (rt && start) rt->anchoredPosition += start->worldRect().center() - rt->worldRect().center();
            picture->object().setActive(true);
            picture->Fly(*to);
            if (coins)
                if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("coinInstance");
        }
        co_await engine::wait(kFlyGap);
    }
    co_await engine::wait(kFlyLanded);
    // Cleared before the post, so closing during the last wait does not send it twice. With the
    // template's eight coins this comes after 0.45 + 8 × 0.2 + 1.3 = 3.35 seconds, with three
    // lives after 2.35.
    flying_ = false;
    EventDispatcher::PostEvent(EventID::UpdateData, this);
    co_await engine::wait(kCounterHide);
    ShowCoin(false);
}

}  // namespace screens
