// SPDX-License-Identifier: MIT
#include "screens/settings/credit_popup.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "screens/style/popup_opening.h"

namespace screens {

void CreditPopup::onEnable() {
    PopupOpening::play(popup.get());
}

void CreditPopup::onStart() {
    // The OK button closes the page too: a player expects it to.
    for (const auto& button : {closeButton, okButton})
        if (engine::Button* b = button.get())
            b->addClick([self = engine::WeakRef<CreditPopup>(this)] {
                if (CreditPopup* p = self.get()) p->Pop();
            });
}

void CreditPopup::HandleSafeChoice() {
    auto* input = engine().system<engine::Input>();
    if (input && input->actionPressed(engine::Action::Back)) Pop();
}

}  // namespace screens
