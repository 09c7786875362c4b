// SPDX-License-Identifier: MIT
#include "screens/hud/game_play_panel.h"

#include <cstdint>
#include <string>

#include "data/catalogues/level_progress.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "gameplay/story/timeline_player.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

// Runs the HUD during a level. onStart writes the texts, sets up the progress bar and hooks the
// pause button; after that, events keep the panel current, with UpdateData rereading the lives
// from Gamedata and UpdateHeart carrying the number of hearts left. The listeners live from
// onEnable to onDisable, as does the height at which toasts appear. The button, the Pause action
// and the Back action all end in PauseClick. Levels count from 1, and without a catalogue no level
// is taken for a boss level.
bool GamePlayPanel::IsBossLevel(int level, const data::LevelProgress* catalogue) {
    return catalogue && level >= 1 && level <= static_cast<int>(catalogue->levelinform.size()) &&
           catalogue->levelinform[static_cast<std::size_t>(level - 1)].levelType == data::LevelTypeP::boss;
}

// The value is the last digit of the level in tenths: level 7 gives 0.7 and level 23 gives 0.3. An
// empty result is not the same as 0: it hides the bar, while 0 shows it empty.
std::optional<float> GamePlayPanel::ProgressFor(int level, const data::LevelProgress* catalogue) {
    if (level > data::Gamedata::kLastLevel || level < 1) return std::nullopt;
    if (IsBossLevel(level, catalogue)) return std::nullopt;
    return static_cast<float>(level % 10) / 10.0f;
}

// Derived from the loaded scene and not from the saved progress. The result is not range checked
// here; ProgressFor and IsBossLevel do that themselves.
int GamePlayPanel::PlayedLevel() const {
    return services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
}

// Leaves the old text standing when the label or the saved data is missing.
void GamePlayPanel::SetLife() {
    engine::Text* t = lifeTxt.get();
    data::Gamedata* gd = data::Gamedata::I();
    if (t && gd) t->text = std::to_string(gd->Life());
}

// Lights the first heartValue hearts and hides the rest; a value of 0 or less hides all, and one
// above the number of hearts lights all. Going from 3 lit hearts to 2 plays the jolt, going from 2
// to 3 does not.
void GamePlayPanel::SetHeartBar(int heartValue) {
    int before = 0;
    engine::Object* bar = nullptr;
    for (std::size_t i = 0; i < heartImg.size(); ++i)
        if (engine::Object* h = heartImg[i].get()) {
            // Has to be read before setActive on the next line, or the count would give the new
            // state and a loss would go unnoticed.
            before += h->activeSelf() ? 1 : 0;
            h->setActive(static_cast<int>(i) < heartValue);
            bar = h->transform().parent() ? &h->transform().parent()->object() : nullptr;
        }
    // A lost heart makes the bar jolt, so that the hit is noticed at a glance.
    if (bar && heartValue < before)
        if (auto* tweens = engine::TweenManager::current()) {
            // Ends a jolt still running from an earlier hit, so that two tweens do not pull on the
            // same scale.
            tweens->killAll(*bar);
            tweens->scale(*bar, glm::vec3(1.0f), 0.35f).from(glm::vec3(1.18f)).ease(engine::Ease::OutBack);
        }
}

// The popup opens from the callback, whose bool is ignored, so the ad's outcome makes no
// difference. Without an SDK it opens at once.
void GamePlayPanel::PauseClick() {
    services::SDK* sdk = services::SDK::Instance();
    auto open = [](bool) { toolkit::CanvasManager::Push(kPausePopup); };
    if (sdk)
        sdk->ShowInter(open, services::RewardID::PauseClick);
    else
        open(false);
}

// The popup check keeps a second press from stacking another pause popup on the first.
void GamePlayPanel::onUpdate(float) {
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Pause) && !toolkit::CanvasManager::IsPopupShown() &&
        !gameplay::TimelinePlayer::HoldsBack())
        PauseClick();
}

void GamePlayPanel::HandleSafeChoice() {
    // Only a fresh press: a held key must not open and then close the popup.
    auto* input = engine().system<engine::Input>();
    // During a cut-scene Back skips it instead.
    if (input && input->actionPressed(engine::Action::Back) && !toolkit::CanvasManager::IsPopupShown() &&
        !gameplay::TimelinePlayer::HoldsBack())
        PauseClick();
}

void GamePlayPanel::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    SetLife();
}

// The pointer form of any_cast gives null on a type mismatch instead of throwing. The sender must
// pass exactly a std::int32_t; any other integer type is ignored silently.
void GamePlayPanel::OnUpdateHeart(engine::Component*, const toolkit::EventParam& param) {
    if (const auto* v = std::any_cast<std::int32_t>(&param)) SetHeartBar(*v);
}

void GamePlayPanel::onEnable() {
    if (auto* toasts = toolkit::ToastMgr::Instance()) {
        const data::LevelProgress* catalogue = nullptr;
        if (auto* dm = engine().findFirst<services::DataManager>()) catalogue = &dm->levelData;
        toasts->SetLift(IsBossLevel(PlayedLevel(), catalogue) ? toolkit::ToastMgr::kBossLevelLift
                                                              : toolkit::ToastMgr::kLevelLift);
    }
    EventDispatcher::RegisterListener(EventID::UpdateData,
                                      toolkit::bind(*this, &GamePlayPanel::OnUpdateData));
    EventDispatcher::RegisterListener(EventID::UpdateHeart,
                                      toolkit::bind(*this, &GamePlayPanel::OnUpdateHeart));
}

void GamePlayPanel::onDisable() {
    // Takes back the lift set in onEnable, so that toasts in the menus do not keep the level's
    // height.
    if (auto* toasts = toolkit::ToastMgr::Instance()) {
        toasts->Hide();
        toasts->SetLift(toolkit::ToastMgr::kMenuLift);
    }
    // Must name the same event and method pairs as onEnable; a listener added there needs its
    // removal here.
    EventDispatcher::RemoveListener(EventID::UpdateData, toolkit::bind(*this, &GamePlayPanel::OnUpdateData));
    EventDispatcher::RemoveListener(EventID::UpdateHeart,
                                    toolkit::bind(*this, &GamePlayPanel::OnUpdateHeart));
}

void GamePlayPanel::onStart() {
    SetLife();
    if (engine::Button* b = pauseButton.get()) {
        // The button keeps the handler, so it holds a weak reference and does nothing once the
        // panel is gone.
        engine::WeakRef<GamePlayPanel> self(this);
        b->addClick([self] {
            if (GamePlayPanel* p = self.get()) p->PauseClick();
        });
    }
    if (engine::Text* t = leveltxt.get()) t->text = "Level " + std::to_string(PlayedLevel());
    ShowProgress();
}

void GamePlayPanel::ShowProgress() {
    engine::Slider* bar = levelProgressBar.get();
    if (!bar) return;
    const data::LevelProgress* catalogue = nullptr;
    if (auto* dm = engine().findFirst<services::DataManager>()) catalogue = &dm->levelData;
    // The bar follows the level being played, which differs from the frontier on a replay.
    const std::optional<float> value = ProgressFor(PlayedLevel(), catalogue);
    // A hidden bar is the whole object, with track, ticks and star.
    bar->object().setActive(value.has_value());
    // Without its bar (a boss level: the boss's own bar hangs below) the panel holds the title
    // alone, as high as the lives beside it, its text in the middle.
    if (engine::Text* title = leveltxt.get())
        if (engine::Transform* holder = title->object().transform().parent())
            if (auto* rt = holder->object().getComponent<engine::RectTransform>()) {
                const float height = value ? kLevelPanelHeight : kTitleOnlyHeight;
                // The centre is worked out from the height so that the top edge stays at -16: with
                // the bar it is -16 - 62 = -78, without it -16 - 50 = -66.
                rt->place({0.5f, 1.0f}, {0, kLevelPanelTop - height * 0.5f}, {kLevelPanelWidth, height});
                if (auto* trt = title->object().getComponent<engine::RectTransform>())
                    trt->place({0.5f, 1.0f}, {0, value ? -38.0f : -height * 0.5f}, {420, 60});
            }
    // Comes after the title's placement, which levels without a bar need too.
    if (!value) return;
    bar->setValue(*value);
    // Sets the fill directly, so it is right even if the slider's change callback has not run.
    if (engine::Image* fill = progressFill.get()) fill->setFillAmount(bar->normalized());
}

}  // namespace screens
