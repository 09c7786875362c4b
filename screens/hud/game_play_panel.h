// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <vector>

#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace data {
struct LevelProgress;
}

namespace screens {

/// The HUD of a level: the level number, the progress within the current block of ten levels,
/// the life count, the hero's hearts, and the pause button. Lives refresh on
/// EventID::UpdateData, hearts on EventID::UpdateHeart (the hearts left).
class GamePlayPanel : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "GamePlayPanel";
    static constexpr const char* kPausePopup = "Popup/PausePopup";
    /// The level panel at the top middle, in canvas units from the top: the title over the
    /// progress bar, or the title alone where the level has no bar.
    static constexpr float kLevelPanelTop = -16.0f, kLevelPanelWidth = 460.0f;
    static constexpr float kLevelPanelHeight = 124.0f, kTitleOnlyHeight = 100.0f;

    engine::WeakRef<engine::Button> pauseButton;
    std::vector<engine::WeakRef<engine::Object>> heartImg;  ///< in display order
    engine::WeakRef<engine::Text> lifeTxt;
    engine::WeakRef<engine::Text> leveltxt;
    engine::WeakRef<engine::Slider> levelProgressBar;
    engine::WeakRef<engine::Image> progressFill;  ///< the bar's visible fill, kept at the slider's value

    /// Registers the template "UI/GamePlayPanel".
    static void RegisterTemplate();

    /// The bar's value for the level being played, or none when the bar is hidden (past the
    /// last level, or a boss level).
    static std::optional<float> ProgressFor(int level, const data::LevelProgress* catalogue);
    /// The catalogue makes the level a boss fight.
    static bool IsBossLevel(int level, const data::LevelProgress* catalogue);

    void SetLife();
    void SetHeartBar(int heartValue);
    void PauseClick();

    /// The level being played: the scene's build index − 1.
    int PlayedLevel() const;

    /// Escape opens the pause popup, like the pause key.
    void HandleSafeChoice() override;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    /// The pause key (P, the pad's start) opens the pause popup while no popup is open.
    void onUpdate(float dt) override;

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    void OnUpdateHeart(engine::Component* sender, const toolkit::EventParam& param);
    void ShowProgress();
};

}  // namespace screens
