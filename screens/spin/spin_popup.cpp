// SPDX-License-Identifier: MIT
#include "screens/spin/spin_popup.h"

#include <cmath>
#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/local_clock.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/spin/spin_burst.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Takes a spin from the tap on the button to the stored prize. SpinClick starts a turn at once
// when it is free, otherwise after a video reported as earned. SpinRotate draws the final angle
// first and animates to it; when the tween ends, SetDataValue turns that same angle into a slot, a
// prize and a save. Until ShowReward busy_ blocks another spin, as asking_ does during the video.
// Collecting adds nothing to the totals: it announces the stored prize with UpdateData and hides
// the panel.
enum class Prize { Coin, Life };

struct SlotPrize {
    Prize kind;
    int amount;
};

// The slot indexes the table unchecked, so it must be 0 to 7, which is all SlotOf returns. Slots
// 1, 4 and 6 pay lives, and slotIcon in the template has to agree with that.
SlotPrize prizeOf(const services::ValueConfrig& c, int slot) {
    const SlotPrize prizes[SpinPopup::kSlots] = {{Prize::Coin, c.spinValue1}, {Prize::Life, c.spinValue2},
                                                 {Prize::Coin, c.spinValue3}, {Prize::Coin, c.spinValue4},
                                                 {Prize::Life, c.spinValue5}, {Prize::Coin, c.spinValue6},
                                                 {Prize::Life, c.spinValue7}, {Prize::Coin, c.spinValue8}};
    return prizes[slot];
}

// Without an SDK the prizes come from a default-constructed record.
services::ValueConfrig config() {
    services::SDK* sdk = services::SDK::Instance();
    return sdk ? sdk->valueConfrig : services::ValueConfrig{};
}

void show(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}

void shot(const char* clip) {
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot(clip);
}

}  // namespace

float SpinPopup::DrawAngle(engine::Random& random) {
    return Settle(random.floatInclusive(kAngleMin, kAngleMax));
}

int SpinPopup::SlotOf(float angle) {
    // Each bound is the lowest angle of its slot; the rows are tried from the top.
    struct Row {
        float from;
        int slot;
    };
    // An angle of -810 fails the rows for slots 0 and 7, passes -832.5 and gives slot 6. The order
    // matters, as an angle also passes every row below its own.
    static constexpr Row kRows[] = {{-742.5f, 0}, {-787.5f, 7}, {-832.5f, 6}, {-877.5f, 5},
                                    {-922.5f, 4}, {-967.5f, 3}, {-1012.5f, 2}};
    for (const Row& r : kRows)
        if (angle >= r.from) return r.slot;
    // What is left lies below -1012.5, down to kAngleMin: the 45 degrees of slot 1.
    return 1;
}

int SpinPopup::SlotUnderPointer(float wheelDegrees) {
    // The same wheel position one draw's range of turns further on.
    const float turns = std::floor((wheelDegrees - kAngleMin) / 360.0f);
    // A wheel at 90 degrees gives 3 turns, so 90 - 1080 = -990, which is slot 2. Unturned, it
    // gives 2 turns and -720, the middle of slot 0.
    return SlotOf(wheelDegrees - 360.0f * turns);
}

void SpinPopup::onEnable() {
    // Set before CheckCanSpin, which compares the stored stamp with it.
    today = engine::LocalClock::now().dateStamp();
    show(reward, false);
    show(rayTop, busy_);
    if (busy_) StartRays();  // reopened while the wheel still turns
    // A video request still open when the popup was closed must not keep the spin button dead.
    asking_ = false;
    const services::ValueConfrig cfg = config();
    // The last slot shows a word in place of its amount, matching its wardrobe icon.
    for (int i = 0; i < kSlots && i < static_cast<int>(valueText.size()); ++i)
        if (engine::Text* t = valueText[static_cast<std::size_t>(i)].get())
            t->text = i == kSlots - 1 ? std::string("Skin") : std::to_string(prizeOf(cfg, i).amount);
    CheckCanSpin();
    // The box is shrunk only when a tween manager can grow it back; otherwise it would stay
    // invisible.
    if (engine::Object* box = popup.get())
        if (auto* tweens = engine::TweenManager::current()) {
            box->transform().setLocalScale(glm::vec3(0.0f));
            tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
        }
}

// CollectClick hides the panel after posting its own event, so closing after a collect posts no
// second one here.
void SpinPopup::onDisable() {
    // A turn under way goes on to its end and pays out; only the decoration stops.
    rays_.kill(false);
    // Closed on the reward panel without collecting: the counters elsewhere show the prize.
    if (!object().destroyed() && reward.get() && reward.get()->activeSelf())
        EventDispatcher::PostEvent(EventID::UpdateData, this);
}

void SpinPopup::onStart() {
    auto click = [this](void (SpinPopup::*fn)()) {
        // Each handler holds a weak reference and a member function, so a click that outlives the
        // popup does nothing.
        return [self = engine::WeakRef<SpinPopup>(this), fn] {
            if (SpinPopup* p = self.get()) (p->*fn)();
        };
    };
    if (engine::Button* b = closeButton.get()) b->addClick(click(&SpinPopup::CloseClick));
    if (engine::Button* b = spinButton.get()) b->addClick(click(&SpinPopup::SpinClick));
    if (engine::Button* b = collectButton.get()) b->addClick(click(&SpinPopup::CollectClick));
    if (engine::Button* b = collectX2Button.get()) b->addClick(click(&SpinPopup::CollectX2Click));
}

void SpinPopup::onUpdate(float) {
    if (!busy_) return;
    engine::Object* wheel = rotateRoot.get();
    if (!wheel) return;
    const int slot = SlotUnderPointer(wheel->transform().localEulerAngles().z);
    // Compares slots, not angles, so a frame gives at most one tick, even if the wheel has crossed
    // several slots.
    if (slot != passing_) shot("spinTick");
    passing_ = slot;
}

// A stamp equal to today means the free spin is gone, and without a Gamedata no spin is free.
void SpinPopup::CheckCanSpin() {
    const data::Gamedata* gd = data::Gamedata::I();
    // Whole calendar dates (yyyymmdd): a stamp from an older save (1–31) is long ago.
    isCanSpinFree = gd && gd->DateTimeSpin() < today;
    show(freeText, isCanSpinFree);
    show(adsIcon, !isCanSpinFree);
    SetFocus();
}

void SpinPopup::SetFocus() {
    const bool panel = reward.get() && reward.get()->activeSelf();
    // Greyed while the wheel turns or the prize is shown: no second spin can start.
    if (engine::Button* b = spinButton.get()) b->interactable = !busy_ && !panel;
    // Chosen before RefreshFocus, so that the refresh finds the button that fits the present
    // state.
    firstSelected = panel ? collectButton.get() : spinButton.get();
    toolkit::CanvasManager::RefreshFocus();
}

void SpinPopup::SpinClick() {
    if (busy_ || asking_) return;
    if (isCanSpinFree) {
        SpinRotate();
        return;
    }
    services::SDK* sdk = services::SDK::Instance();
    if (!sdk) return;
    // Set before the call: if the answer came within ShowReward, setting it afterwards would block
    // spinning until the popup is reopened.
    asking_ = true;
    engine::WeakRef<SpinPopup> self(this);
    sdk->ShowReward(
        *this,
        [self](bool earned) {
            SpinPopup* p = self.get();
            if (!p) return;
            // Cleared for an unearned video too, so the player can try again.
            p->asking_ = false;
            if (earned) p->SpinRotate();
        },
        services::RewardID::Spin);
}

void SpinPopup::SpinRotate() {
    engine::Object* wheel = rotateRoot.get();
    auto* tweens = engine::TweenManager::current();
    // Checked before any state changes: with busy_ set and no tween to finish, the popup would
    // stay locked.
    if (busy_ || !wheel || !tweens) return;
    busy_ = true;
    show(rayTop, true);
    // Puts out the slot lit by the previous spin.
    for (const auto& f : focusBg) show(f, false);
    const float angle = DrawAngle(engine().random());
    // Starts from the slot now under the pointer, so the first frame does not tick for a stale
    // one.
    passing_ = SlotUnderPointer(wheel->transform().localEulerAngles().z);
    // The wheel reads back within one turn, so every spin turns forwards by two turns or so.
    engine::WeakRef<SpinPopup> self(this);
    // The callback carries the drawn angle because SlotOf needs the draw's range. A stop at -810
    // read back as 270 or -90 would give slot 0 instead of 6.
    turn_ = tweens->rotate(*wheel, glm::vec3(0.0f, 0.0f, angle), kTurnSeconds, engine::Space::Local)
                .onComplete([self, angle] {
                    if (SpinPopup* p = self.get()) p->SetDataValue(angle);
                });
    StartRays();
    SetFocus();
}

void SpinPopup::StartRays() {
    engine::Object* rays = rayTop.get();
    auto* tweens = engine::TweenManager::current();
    if (!rays || !tweens) return;
    // The rays loop without end, so a former loop must be stopped before another starts.
    rays_.kill(false);
    // From zero, each loop is one whole turn and joins the next without a jump.
    rays->transform().setLocalEulerAngles(glm::vec3(0.0f));
    rays_ = tweens->rotate(*rays, glm::vec3(0.0f, 0.0f, -360.0f), 4.0f, engine::Space::Local)
                .ease(engine::Ease::Linear)
                .loops(-1);
}

void SpinPopup::SetDataValue(float angle) {
    const int slot = SlotOf(angle);
    if (slot < static_cast<int>(focusBg.size())) show(focusBg[static_cast<std::size_t>(slot)], true);
    const SlotPrize prize = prizeOf(config(), slot);
    if (data::Gamedata* gd = data::Gamedata::I()) {
        data::GameDataSave& d = gd->Data();
        // A reference into the save data, so the sum below is written straight to the chosen
        // total.
        int& total = prize.kind == Prize::Coin ? d.coin : d.life;
        total = data::Gamedata::AddSaturated(total, prize.amount);
        // Today's spin is used up in the same save that stores its reward.
        d.dateTimeSpin = engine::LocalClock::now().dateStamp();
        gd->Save();
    }
    if (engine::Text* t = collectText.get()) t->text = "+" + std::to_string(prize.amount);
    if (engine::Image* icon = collectIcon.get()) {
        icon->icon = prize.kind == Prize::Coin ? coinSprite : lifeSprite;
        icon->iconColor = prize.kind == Prize::Coin ? coinColour : lifeColour;
    }
    if (!object().activeInHierarchy()) {
        // Closed while the wheel turned: the prize is stored all the same, and shown now.
        EventDispatcher::PostEvent(EventID::UpdateData, this);
        // ShowReward, which otherwise ends the busy time, is skipped on this path.
        busy_ = false;
        show(rayTop, false);
        return;
    }
    if (SpinBurst* b = burst.get()) b->Play();
    shot("spinWin");
    engine::WeakRef<SpinPopup> self(this);
    // busy_ stays set during the delay, so the button remains grey while the lit slot and sparks
    // are seen.
    invoke(kRewardDelay, [self] {
        if (SpinPopup* p = self.get()) p->ShowReward();
    });
}

void SpinPopup::ShowReward() {
    rays_.kill(false);
    show(rayTop, false);
    show(reward, true);
    // The panel must be up and busy_ cleared before CheckCanSpin, whose SetFocus reads both: focus
    // goes to the collect button and the spin button stays grey.
    busy_ = false;
    CheckCanSpin();
}

void SpinPopup::CollectClick() {
    EventDispatcher::PostEvent(EventID::UpdateData, this);
    // Hidden before SetFocus, which then enables the spin button and returns the focus to it.
    show(reward, false);
    SetFocus();
}

void SpinPopup::CollectX2Click() {
    CollectClick();
}

// With the reward panel up this only collects, so leaving the popup takes another call.
void SpinPopup::HandleSafeChoice() {
    if (reward.get() && reward.get()->activeSelf())
        CollectClick();
    else
        CloseClick();
}

void SpinPopup::CloseClick() {
    engine::WeakRef<SpinPopup> self(this);
    // The result is ignored: the popup closes whatever the ad reports. Closing is allowed during a
    // turn, since SetDataValue copes with a hidden popup.
    auto close = [self](bool) {
        if (SpinPopup* p = self.get()) p->Pop();
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(close, services::RewardID::CloseSpinButton);
    else
        close(true);
}

}  // namespace screens
