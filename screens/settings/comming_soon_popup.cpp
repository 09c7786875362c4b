// SPDX-License-Identifier: MIT
#include "screens/settings/comming_soon_popup.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "screens/style/popup_opening.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

// Plays the notice's opening whenever it is enabled and wires its two buttons, one popping the
// notice and the other pushing the level map.
void CommingSoonPopup::onEnable() {
    PopupOpening::play(popup.get());
}

void CommingSoonPopup::onStart() {
    if (engine::Button* b = closeButton.get())
        b->addClick([self = engine::WeakRef<CommingSoonPopup>(this)] {
            if (CommingSoonPopup* p = self.get()) p->Pop();
        });
    if (engine::Button* b = sellectLevelButton.get())
        b->addClick([] { toolkit::CanvasManager::Push("Popup/SellectLevelPopup"); });
}

// Back pops directly, as the close button does; without an input system nothing happens.
void CommingSoonPopup::HandleSafeChoice() {
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) Pop();
}

}  // namespace screens
