// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace screens {

/// The credits page, opened above the settings; closing it (or its OK) returns to them.
class CreditPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/CreditPopUp";

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Button> okButton;
    engine::WeakRef<engine::Object> popup;

    static void RegisterTemplate();

    void HandleSafeChoice() override;
    void onEnable() override;
    void onStart() override;
};

}  // namespace screens
