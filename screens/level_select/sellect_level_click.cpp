// SPDX-License-Identifier: MIT
#include "screens/level_select/sellect_level_click.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/boot/load_scene_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/events/event_dispatcher.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {
// Drives one button of the level select. Init compares its level with the player's frontier and
// sets the lock, the marks and the number; it runs on enabling and again on UpdateData, so the
// isLock that SellectClick tests stays current while the button is enabled. A mark whose reference
// is empty is skipped.
void show(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}
}  // namespace

void SellectLevelClick::onEnable() {
    Init();
    EventDispatcher::RegisterListener(EventID::UpdateData,
                                      toolkit::bind(*this, &SellectLevelClick::OnUpdateData));
}

void SellectLevelClick::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData,
                                    toolkit::bind(*this, &SellectLevelClick::OnUpdateData));
}

void SellectLevelClick::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    Init();
}

void SellectLevelClick::Init() {
    if (engine::Text* t = levelText.get()) t->text = std::to_string(level);
    data::Gamedata* gd = data::Gamedata::I();
    const int current = gd ? gd->CurrentLevel() : 1;
    // With the frontier at 5, level 3 gets the completed mark, level 5 the frame, and level 6 the
    // lock without its number. Without saved data the frontier counts as 1.
    isLock = current < level;
    show(lockObj, isLock);
    show(checkComplete, !isLock && level != current);
    show(currentMark, level == current);
    if (engine::Text* t = levelText.get()) t->object().setActive(!isLock);
}

void SellectLevelClick::onStart() {
    if (engine::Button* b = sellectButton.get())
        b->addClick([self = engine::WeakRef<SellectLevelClick>(this)] {
            if (SellectLevelClick* c = self.get()) c->SellectClick();
        });
}

void SellectLevelClick::SellectClick() {
    if (isLock) return;
    const std::string name = services::LoadSceneManager::LevelSceneName(level);
    // Captures the scene name by value and not the button, so the load still works if the popup is
    // gone when the callback runs.
    auto load = [name](bool) {
        if (auto* loader = services::LoadSceneManager::Instance()) loader->LoadScene(name);
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(load, services::RewardID::SellectLevel);
    else
        load(false);
}

}  // namespace screens
