// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Image;
class Object;
class Random;
class Text;
}  // namespace engine

namespace screens {

class SpinBurst;

/// The lucky wheel: eight slots of coins and lives from the tuning record. One spin per
/// calendar day is free, any other costs a video. The wheel turns for five seconds, easing to a
/// stop at a random angle; the slot under the pointer lights, its reward is stored at once
/// together with the day of the spin, and the reward panel shows what was won.
///
/// Slot i is the 45° sector centred on −45·i degrees of the wheel's own z rotation, measured
/// from the pointer at the top when the wheel is unturned; a final turn of θ puts the wheel
/// angle −θ under the pointer. The draw never stops on slot 7 (the skin slot): slot 0 wins a
/// quarter of the spins, slots 1–6 an eighth each.
class SpinPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/SpinPopup";
    static constexpr int kSlots = 8;
    static constexpr float kTurnSeconds = 5.0f;
    static constexpr double kRewardDelay = 0.5;
    static constexpr float kAngleMin = -1057.5f, kAngleMax = -697.5f;
    /// Draws in [kSkinFrom, kSkinTo) would stop on the skin slot and become kSkinTo (slot 0).
    static constexpr float kSkinFrom = -787.5f, kSkinTo = -742.5f;

    engine::WeakRef<engine::Button> closeButton, spinButton, spinAdsButton, collectButton, collectX2Button;
    engine::WeakRef<engine::Object> rotateRoot;  ///< the wheel, turned about its local z axis
    std::vector<engine::WeakRef<engine::Object>> focusBg;
    engine::WeakRef<engine::Object> reward;  ///< the reward panel
    engine::WeakRef<engine::Object> rayTop;  ///< the light effect shown while the wheel turns
    engine::WeakRef<engine::Object> adsIcon, freeText;
    std::vector<engine::WeakRef<engine::Text>> valueText;
    engine::WeakRef<engine::Text> collectText;
    engine::WeakRef<engine::Image> collectIcon;
    char32_t lifeSprite = 0xE87D, coinSprite = 0xE263;
    glm::vec4 lifeColour{1.0f, 0.30f, 0.40f, 1.0f}, coinColour{1.0f, 0.82f, 0.22f, 1.0f};
    engine::WeakRef<SpinBurst> burst;       ///< sparks over the lit slot when the wheel stops
    engine::WeakRef<engine::Object> popup;  ///< the box that grows in
    int today = 0;                          ///< the local date (yyyymmdd) when the popup opened
    bool isCanSpinFree = false;

    /// Registers the template "UI/Popup/SpinPopup".
    static void RegisterTemplate();

    /// A final angle as a spin draws it: uniform in [kAngleMin, kAngleMax], the skin slot's
    /// angles replaced by kSkinTo.
    static float DrawAngle(engine::Random& random);
    /// A drawn angle as the wheel keeps it: those of the skin slot become kSkinTo.
    static float Settle(float drawn) { return drawn >= kSkinFrom && drawn < kSkinTo ? kSkinTo : drawn; }
    /// The slot under the pointer after a final turn of `angle` degrees.
    static int SlotOf(float angle);
    /// The slot under the pointer for the wheel's current z rotation (any number of turns).
    static int SlotUnderPointer(float wheelDegrees);

    void CheckCanSpin();
    void SpinClick();
    /// Starts a turn to a newly drawn angle (nothing while one is under way).
    void SpinRotate();
    /// Lights the slot of `angle`, stores its reward and uses up today's spin in one save.
    void SetDataValue(float angle);
    void ShowReward();
    void CollectClick();
    void CollectX2Click();
    void CloseClick();
    bool Turning() const { return busy_; }

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate(float dt) override;
    void HandleSafeChoice() override;

  private:
    void SetFocus();
    void StartRays();
    bool busy_ = false;  ///< from the spin's start until its reward is shown
    bool asking_ = false;
    int passing_ = 0;  ///< the slot under the pointer at the last frame, for the clicks
    engine::TweenHandle turn_, rays_;
};

}  // namespace screens
