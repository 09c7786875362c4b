// SPDX-License-Identifier: MIT
#include "toolkit/ui/base_ui_menu.h"

#include "toolkit/ui/canvas_manager.h"

namespace toolkit {

void BaseUIMenu::Pop() {
    CanvasManager::PopSelf(this, false);
}

}  // namespace toolkit
