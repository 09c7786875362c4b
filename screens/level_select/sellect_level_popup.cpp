// SPDX-License-Identifier: MIT
#include "screens/level_select/sellect_level_popup.h"

#include <algorithm>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "screens/level_select/sellect_level_click.h"
#include "screens/style/popup_opening.h"
#include "services/sdk/sdk.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

namespace {
// Runs the level select popup: it opens on the page holding the player's frontier, turns pages and
// closes again. page_ is the shared state, and ShowPage alone changes it here, bringing pages,
// title and arrows in line. The titles are indexed by page, so there must be one for each of the
// kPages pages.
constexpr const char* kWorldNames[SellectLevelPopup::kPages] = {
    "World 1 - Sunny Meadow", "World 2 - Dusk Canyon", "World 3 - Crystal Night"};
}

// Levels count from 1, hence the -1: level kLevelsPerPage is still on page 0 and the next one
// opens page 1. Levels out of range land on the first or last page.
int SellectLevelPopup::PageOf(int level) {
    return std::clamp((level - 1) / kLevelsPerPage, 0, kPages - 1);
}

void SellectLevelPopup::onEnable() {
    PopupOpening::play(popup.get());
    data::Gamedata* gd = data::Gamedata::I();
    // Clamped so that a frontier past the last level still selects a real button. levelButton is
    // in level order, with level n at index n - 1.
    const int current = std::clamp(gd ? gd->CurrentLevel() : 1, 1, data::Gamedata::kLastLevel);
    ShowPage(PageOf(current));
    const auto i = static_cast<std::size_t>(current - 1);
    if (i < levelButton.size())
        if (SellectLevelClick* c = levelButton[i].get()) firstSelected = c->sellectButton.get();
}

void SellectLevelPopup::onStart() {
    // Wraps each handler in a weak reference, so a click after the popup is destroyed does
    // nothing; a missing button is skipped.
    auto hook = [this](const engine::WeakRef<engine::Button>& b, auto fn) {
        if (engine::Button* p = b.get())
            p->addClick([self = engine::WeakRef<SellectLevelPopup>(this), fn] {
                if (SellectLevelPopup* s = self.get()) fn(*s);
            });
    };
    hook(closeButton, [](SellectLevelPopup& s) { s.CloseClick(); });
    hook(prevPageButton, [](SellectLevelPopup& s) { s.TurnPage(-1); });
    hook(nextPageButton, [](SellectLevelPopup& s) { s.TurnPage(+1); });
}

void SellectLevelPopup::ShowPage(int index) {
    // The clamp keeps page_ a valid index for page and kWorldNames, whatever the caller passes.
    page_ = std::clamp(index, 0, kPages - 1);
    for (int i = 0; i < kPages; ++i)
        if (engine::Object* p = page[static_cast<std::size_t>(i)].get()) p->setActive(i == page_);
    if (engine::Text* t = pageTitle.get()) t->text = kWorldNames[page_];
    if (engine::Button* b = prevPageButton.get()) b->interactable = page_ > 0;
    if (engine::Button* b = nextPageButton.get()) b->interactable = page_ < kPages - 1;
}

void SellectLevelPopup::TurnPage(int step) {
    ShowPage(page_ + step);
    // An arrow that has no page left to turn to hands the focus to the page's first level.
    auto* ui = engine().system<engine::UiEventSystem>();
    // Looks at the arrow just used. Turning from page 1 to page 2 of 0 to 2 disables the next
    // arrow, which would leave keyboard or pad focus on a dead button.
    engine::Button* arrow = (step < 0 ? prevPageButton : nextPageButton).get();
    const auto first = static_cast<std::size_t>(page_ * kLevelsPerPage);
    if (ui && arrow && !arrow->interactable && first < levelButton.size())
        if (SellectLevelClick* c = levelButton[first].get()) ui->setFocus(c->sellectButton.get());
}

void SellectLevelPopup::CloseClick() {
    // Popping waits for the ad's callback, by which time the popup may be gone, hence the weak
    // reference.
    auto close = [self = engine::WeakRef<SellectLevelPopup>(this)](bool) {
        if (SellectLevelPopup* s = self.get()) s->Pop();
    };
    if (services::SDK* sdk = services::SDK::Instance())
        sdk->ShowInter(close, services::RewardID::CloseSllecLevelPopup);
    else
        close(false);
}

void SellectLevelPopup::HandleSafeChoice() {
    // Only a fresh press: the key that closed a popup above may still be held.
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) CloseClick();
}

}  // namespace screens
