// SPDX-License-Identifier: MIT
#include "screens/home/home_panel.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/local_clock.h"
#include "engine/core/object.h"
#include "engine/core/template_registry.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/level/game_manager.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_panel_slide.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"
#include "toolkit/ui_anim/star_ui_fly.h"

namespace screens {

using services::RewardID;
using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Runs the home menu: each opening refreshes the counters, sets badges and offers in Init and,
// after a win, banks the level's coins. Button clicks go through AfterInter, which may show an
// interstitial before acting, or through AfterReward, which calls a Grant method only for a
// watched video. Grants write to the save at once, but the counters follow later: a trail of
// flying icons ends by posting UpdateData, and its listener rereads the totals. The static
// LoadSceneManager::isWin selects the victory state and is cleared once the coins are paid.
void setActive(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}
void setActive(const engine::WeakRef<engine::Button>& b, bool on) {
    if (engine::Button* p = b.get()) p->object().setActive(on);
}
void setText(const engine::WeakRef<engine::Text>& t, const std::string& s) {
    if (engine::Text* p = t.get()) p->text = s;
}
std::string plus(int n) {
    return std::string("+").append(std::to_string(n));
}

// Returns a copy of the tuning values, or a default-built record when there is no SDK, so callers
// need no null check.
services::ValueConfrig config() {
    services::SDK* sdk = services::SDK::Instance();
    return sdk ? sdk->valueConfrig : services::ValueConfrig{};
}

}  // namespace

void HomePanel::onEnable() {
    // The counters show what was stored before this opening banks anything.
    RefreshCounters();
    Init();
    EventDispatcher::RegisterListener(EventID::CloseSkinPopup,
                                      toolkit::bind(*this, &HomePanel::OnCloseSkinPopup));
    EventDispatcher::RegisterListener(EventID::UpdateData, toolkit::bind(*this, &HomePanel::OnUpdateData));
}

void HomePanel::onDisable() {
    EventDispatcher::RemoveListener(EventID::CloseSkinPopup,
                                    toolkit::bind(*this, &HomePanel::OnCloseSkinPopup));
    EventDispatcher::RemoveListener(EventID::UpdateData, toolkit::bind(*this, &HomePanel::OnUpdateData));
    pulse_.kill(false);
}

// Brings back the menu groups that SkinClick slid away.
void HomePanel::OnCloseSkinPopup(engine::Component*, const toolkit::EventParam&) {
    if (HomePanelSlide* a = anim.get()) a->SetInAnim(true);
}

void HomePanel::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    RefreshCounters();
}

void HomePanel::RefreshCounters() {
    data::Gamedata* gd = data::Gamedata::I();
    if (!gd) return;
    setText(coinText, std::to_string(gd->Coin()));
    setText(lifeText, std::to_string(gd->Life()));
}

void HomePanel::onStart() {
    // A reference that is already set wins; the lookup on the own object is only the fallback.
    if (!anim) anim = object().getComponent<HomePanelSlide>();
    engine::WeakRef<HomePanel> self(this);
    // Buttons that are not set are skipped, and the weak reference turns a click after the panel's
    // end into a no-op.
    auto hook = [self](const engine::WeakRef<engine::Button>& b, void (HomePanel::*fn)()) {
        if (engine::Button* p = b.get())
            p->addClick([self, fn] {
                if (HomePanel* h = self.get()) (h->*fn)();
            });
    };
    hook(settingButton, &HomePanel::SettingClick);
    hook(daillyRewardButton, &HomePanel::DailyClick);
    hook(spinButton, &HomePanel::SpinClick);
    hook(cardButton, &HomePanel::CardClick);
    hook(coinAdsButton, &HomePanel::CoinAdsClick);
    hook(lifeAdsButton, &HomePanel::LifeAdsClick);
    hook(skinButton, &HomePanel::SkinClick);
    hook(sellectLevelButton, &HomePanel::SellectLevelClick);
    hook(playButton, &HomePanel::PlayClick);
    hook(playLevelButton, &HomePanel::PlayClick);
    hook(doubleCoinButton, &HomePanel::DoubleCoinClick);
    // A save still at level 0 is moved to level 1, so play and the level texts start from there.
    if (data::Gamedata* gd = data::Gamedata::I(); gd && gd->CurrentLevel() == 0) gd->SetCurrentLevel(1);
}

// Works in two parts: the badges and offer texts are set on every opening, then an opening without
// a win shows the plain menu and returns. The rest runs only after a win, once per win, because it
// clears isWin on the way.
void HomePanel::Init() {
    const services::ValueConfrig cfg = config();
    setText(lifeRewardText, plus(cfg.lifeReward));
    setText(coinRewardText, plus(cfg.coinReward));

    data::Gamedata* gd = data::Gamedata::I();
    // Badges compare calendar dates (yyyymmdd); a stamp from an older save (1–31) is long ago.
    const int today = engine::LocalClock::now().dateStamp();
    // Year, month and day in that order make a plain integer comparison follow the calendar, even
    // from the last day of a month to the first of the next. Without save data both badges stay
    // off.
    setActive(notiDailly, gd && gd->DateTimeDaily() < today);
    setActive(notiSpin, gd && gd->DateTimeSpin() < today);
    setActive(notiCard, true);

    const bool won = services::LoadSceneManager::isWin;
    setActive(winPanel, won);
    setActive(lifeCollect, false);
    // Enter or the pad's A starts the next level; after a win only once its button shows, so
    // that no key press plays the double-coins video by accident.
    firstSelected = won ? playLevelButton.get() : playButton.get();
    if (!won) {
        setActive(playButton, true);
        setActive(sellectLevelButton, true);
        setActive(doubleCoinButton, false);
        setActive(playLevelButton, false);
        setActive(coinCollect, false);
        return;
    }

    // The flag is stored before the message shows, so a save sees this message only once.
    if (gd && !gd->IsInitNubis()) {
        gd->SetIsInitNubis(true);  // saves
        setActive(initNubisMesseger, true);
    }
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("win");
    engine::WeakRef<HomePanel> self(this);
    // Three delays start together here: the trail's first icon flies at 0.8 s, the coin block
    // shows at 1.3 s and the play button at 3 s.
    invoke(kShowPlaySeconds, [self] {
        if (HomePanel* h = self.get()) h->ShowButtonPlay();
    });
    StartCoinTrail();
    setActive(playButton, false);
    setActive(sellectLevelButton, false);
    setActive(playLevelButton, false);
    setActive(doubleCoinButton, true);

    const int coins = gameplay::GameManager::coinCollect;
    setText(levelWinText, "LEVEL " + std::to_string(gameplay::GameManager::levelPlay) + " VICTORY");
    setText(coinWinText, plus(coins));
    setText(doubleCoinText, plus(coins));
    setText(levelButtonText, "Level " + std::to_string(gd ? gd->CurrentLevel() : 1));

    // An earlier pulse is stopped first, so two endless scale tweens never drive the button at
    // once, and the scale is reset so the new one starts from 0.95.
    if (engine::Button* b = doubleCoinButton.get())
        if (auto* tweens = engine::TweenManager::current()) {
            pulse_.kill(false);
            b->object().transform().setLocalScale(glm::vec3(0.95f));
            pulse_ = tweens->scale(b->object(), glm::vec3(1.05f), 0.5f).loops(-1, engine::LoopType::Yoyo);
        }

    if (gd) gd->AddCoin(coins);  // saves
    // Paid out: a later visit home, however it is reached, banks nothing a second time.
    services::LoadSceneManager::isWin = false;
    // The trail hides this block after 0.8 s plus 0.15 s per icon, so coinFx needs at least four
    // entries (1.4 s) for the hiding to come after this showing.
    invoke(kShowCoinSeconds, [self] {
        if (HomePanel* h = self.get()) h->ShowCoinCollect();
    });
}

void HomePanel::ShowButtonPlay() {
    data::Gamedata* gd = data::Gamedata::I();
    // A current level beyond kLastLevel means there is no next level to start, so the level map
    // button is shown in place of the play button.
    const bool done = gd && gd->CurrentLevel() > data::Gamedata::kLastLevel;
    engine::WeakRef<engine::Button>& shown = done ? sellectLevelButton : playLevelButton;
    setActive(shown, true);
    firstSelected = shown.get();
    // The panel is already open by now, so changing firstSelected alone would not move the focus.
    toolkit::CanvasManager::RefreshFocus();
}

void HomePanel::ShowCoinCollect() {
    setActive(coinCollect, true);
}

// The action runs on both paths and whatever the interstitial reports, so a failed or skipped one
// never blocks a button.
void HomePanel::AfterInter(RewardID placement, std::function<void()> action) {
    services::SDK* sdk = services::SDK::Instance();
    if (sdk && sdk->valueConfrig.canShowInterButtonInHomeClick)
        sdk->ShowInter([action](bool) { action(); }, placement);
    else
        action();
}

void HomePanel::OpenPopup(const std::string& identifier) {
    // The registry is asked for the full path while Push takes the short identifier; with a
    // default path of "UI/", "Popup/SpinPopup" is looked up as "UI/Popup/SpinPopup".
    if (engine::TemplateRegistry::instance().has(toolkit::CanvasManager::DefaultDataPath() + identifier)) {
        toolkit::CanvasManager::Push(identifier);
        return;
    }
    if (auto* toast = toolkit::ToastMgr::Instance()) toast->Show("Coming soon!");
}

// Serves both play buttons. With every level done it never reaches LoadLevel: it shows the notice
// and hands over to the level map button.
void HomePanel::PlayClick() {
    data::Gamedata* gd = data::Gamedata::I();
    if (gd && gd->CurrentLevel() > data::Gamedata::kLastLevel) {
        // Every level is done: the notice says more are coming, and the map stays open to replays.
        if (engine::TemplateRegistry::instance().has(toolkit::CanvasManager::DefaultDataPath() +
                                                     "Popup/CommingSoonPopup"))
            toolkit::CanvasManager::Push("Popup/CommingSoonPopup");
        else if (auto* toast = toolkit::ToastMgr::Instance())
            toast->Show("You finished every level! More are coming soon.");
        setActive(playButton, false);
        setActive(sellectLevelButton, true);
        // The play button was just hidden, so the focus has to move to the button that replaces
        // it.
        firstSelected = sellectLevelButton.get();
        toolkit::CanvasManager::RefreshFocus();
        return;
    }
    AfterInter(RewardID::PlayLevel, [] {
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadLevel();
    });
}

void HomePanel::SettingClick() {
    AfterInter(RewardID::SettingButton, [] { OpenPopup("Popup/SettingPopup"); });
}

void HomePanel::DailyClick() {
    // The focus comes back to the button that opened a popup when it closes.
    firstSelected = daillyRewardButton.get();
    AfterInter(RewardID::OpenDailyPopupButton, [this] {
        // Hides the badge for this opening only; the next Init decides again from the stored date.
        setActive(notiDailly, false);
        OpenPopup("Popup/DailyRewardPopup");
    });
}

void HomePanel::SpinClick() {
    firstSelected = spinButton.get();
    AfterInter(RewardID::OpenSpinPopupButton, [this] {
        setActive(notiSpin, false);
        OpenPopup("Popup/SpinPopup");
    });
}

void HomePanel::CardClick() {
    firstSelected = cardButton.get();
    AfterInter(RewardID::OpenCardPopupButton, [this] {
        // Unlike the two dated badges, this one is switched on again by every Init.
        setActive(notiCard, false);
        OpenPopup("Popup/CardGiftPopup");
    });
}

void HomePanel::SkinClick() {
    AfterInter(RewardID::OpenShopPopupButton, [this] {
        setActive(notiSkin, false);
        const std::string id = "Popup/SkinPopup";
        // The view slides to the shop only when there is a shop to come back from.
        if (!engine::TemplateRegistry::instance().has(toolkit::CanvasManager::DefaultDataPath() + id)) {
            OpenPopup(id);
            return;
        }
        // The camera slide, the menu's slide out and the popup start together; the CloseSkinPopup
        // event later brings the menu back.
        if (HomeController* home = HomeController::Instance()) home->MoveSkin(true);
        if (HomePanelSlide* a = anim.get()) a->SetInAnim(false);
        toolkit::CanvasManager::Push(id);
    });
}

void HomePanel::SellectLevelClick() {
    AfterInter(RewardID::SellectLevel, [] { OpenPopup("Popup/SellectLevelPopup"); });
}

void HomePanel::AfterReward(RewardID placement, void (HomePanel::*onEarned)()) {
    services::SDK* sdk = services::SDK::Instance();
    // Without an SDK no video can be watched, so the click grants nothing.
    if (!sdk) return;
    engine::WeakRef<HomePanel> self(this);
    sdk->ShowReward(
        *this,
        [self, onEarned](bool earned) {
            if (HomePanel* h = self.get(); h && earned) (h->*onEarned)();
        },
        placement);
}

void HomePanel::CoinAdsClick() {
    AfterReward(RewardID::GetCoinInHome, &HomePanel::GrantCoins);
}

void HomePanel::LifeAdsClick() {
    AfterReward(RewardID::GetLifeInHome, &HomePanel::GrantLives);
}

void HomePanel::DoubleCoinClick() {
    AfterReward(RewardID::DoubleCoinInHome, &HomePanel::GrantDoubleCoins);
}

void HomePanel::GrantCoins() {
    const int reward = config().coinReward;
    // Shown before the trail starts, because the trail takes this block as the icons' starting
    // point and hides it after the last one.
    setActive(coinCollect, true);
    setText(coinWinText, plus(reward));
    // The save changes now, while the counter keeps the old total until the trail posts
    // UpdateData.
    if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(reward);
    StartCoinTrail();
}

// Follows the same steps as GrantCoins with the life block, whose trail is silent and leaves 0.2 s
// between icons.
void HomePanel::GrantLives() {
    const int reward = config().lifeReward;
    setActive(lifeCollect, true);
    setText(lifeGetText, plus(reward));
    if (data::Gamedata* gd = data::Gamedata::I()) gd->AddLife(reward);
    StartLifeTrail();
}

void HomePanel::GrantDoubleCoins() {
    const int coins = gameplay::GameManager::coinCollect;
    setText(coinWinText, plus(coins));
    // Init has already banked this amount once, so adding it again makes the double: 50 collected
    // coins become 100 in total.
    if (data::Gamedata* gd = data::Gamedata::I()) gd->AddCoin(coins);
    setActive(coinCollect, true);
    pulse_.kill(false);
    // Hiding the button ends the offer, so one win is doubled once.
    setActive(doubleCoinButton, false);
    // The play button takes the offer's place when it shows.
    engine::Button* play = playLevelButton.get();
    engine::Button* dbl = doubleCoinButton.get();
    if (play && dbl) {
        auto* to = play->object().getComponent<engine::RectTransform>();
        auto* from = dbl->object().getComponent<engine::RectTransform>();
        // Copying the anchored position puts both buttons in the same spot only while they share a
        // parent and anchors.
        if (to && from) to->anchoredPosition = from->anchoredPosition;
    }
    StartCoinTrail();
}

void HomePanel::StartCoinTrail() {
    // The icon list goes in by pointer and is read from the panel while the routine runs; the two
    // weak references are copied into the coroutine and stay valid across its waits.
    startRoutine(Trail(&coinFx, coinCollect, coinTarget, kCoinGap, true));
}

void HomePanel::StartLifeTrail() {
    startRoutine(Trail(&lifeFx, lifeCollect, lifeTarget, kLifeGap, false));
}

engine::Routine HomePanel::Trail(std::vector<engine::WeakRef<toolkit::StarUIFly>>* icons,
                                 engine::WeakRef<engine::Object> from, engine::WeakRef<engine::Object> to,
                                 double gap, bool sound) {
    co_await engine::wait(kTrailStart);
    for (std::size_t i = 0; i < icons->size(); ++i) {
        // Every reference is resolved again after each wait, since the objects may have been
        // destroyed in between.
        toolkit::StarUIFly* icon = (*icons)[i].get();
        engine::Object* start = from.get();
        engine::Object* target = to.get();
        if (icon && start && target) {
            if (sound)
                if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("coinInstance");
            // Moves the icon by the distance between the two world centres, so differing pivots or
            // anchors do not matter: with the block at (100, 50) and the icon at (40, 20), it
            // shifts by (60, 30). This relies on one unit of the icon's parent being one world
            // unit.
            if (auto* rt = icon->object().getComponent<engine::RectTransform>())
                if (auto* srt = start->getComponent<engine::RectTransform>())
                    rt->anchoredPosition += srt->worldRect().center() - rt->worldRect().center();
            icon->object().setActive(true);
            icon->Fly(*target);
        }
        // The gap is waited out even for a missing icon, so the length depends only on the list
        // size: ten coin icons take 0.8 + 1.5 s, and the final pause brings it to 3.3 s.
        co_await engine::wait(gap);
    }
    if (engine::Object* start = from.get()) start->setActive(false);
    co_await engine::wait(kTrailEnd);
    // Reaches OnUpdateData, which is the moment the counters show the new totals.
    EventDispatcher::PostEvent(EventID::UpdateData, this);
}

}  // namespace screens
