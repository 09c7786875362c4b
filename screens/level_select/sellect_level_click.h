// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace screens {

/// One level button of the level select. Levels up to the player's frontier can be played
/// (those below it carry the completed mark, the frontier itself its number only); later ones
/// show a lock and start nothing. The marks follow EventID::UpdateData while it is shown.
class SellectLevelClick : public engine::Component {
  public:
    int level = 1;
    engine::WeakRef<engine::Object> checkComplete;
    engine::WeakRef<engine::Object> lockObj;
    engine::WeakRef<engine::Text> levelText;
    /// The frame around the frontier level (it is where the play button leads).
    engine::WeakRef<engine::Object> currentMark;
    engine::WeakRef<engine::Button> sellectButton;
    bool isLock = true;

    /// Refreshes the marks from the player's frontier.
    void Init();
    /// Starts the level — unless it is locked now (a level unlocked while the popup is open is
    /// playable at once, and a locked one never starts).
    void SellectClick();

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
};

}  // namespace screens
