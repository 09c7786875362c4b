// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

namespace screens {

/// The notice after the last level: more levels are coming; meanwhile the level map (opened
/// above the notice, which stays beneath it) lets the player replay any level.
class CommingSoonPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/CommingSoonPopup";

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Button> sellectLevelButton;
    engine::WeakRef<engine::Object> popup;

    static void RegisterTemplate();

    void HandleSafeChoice() override;
    void onEnable() override;
    void onStart() override;
};

}  // namespace screens
