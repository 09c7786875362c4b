// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/tween/tween_handle.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/ui/base_ui_comp.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace screens {

/// One card of the card gifts: it gives the skin `idSkin` once the player has earned `valueAds`
/// rewarded videos anywhere in the game. The count is the progress record's shared
/// AdsGiftCount; taking the skin spends `valueAds` of it, so the other cards fall with it.
class CardGift : public toolkit::BaseUIComp {
  public:
    int idSkin = 0;
    int idCard = 0;
    int valueAds = 1;
    engine::WeakRef<engine::Button> getAdsButton, collectButton;
    engine::WeakRef<engine::Text> valueAdstext;
    engine::WeakRef<engine::Image> valueImage;  ///< the progress bar (fill 0–1)
    engine::WeakRef<engine::Object> checkCollect, checkCanCollect;
    engine::WeakRef<engine::Text> nameText;   ///< the skin's name
    engine::WeakRef<engine::Image> skinIcon;  ///< a picture in the skin's colour

    /// Shows the progress, the offer, the collection or the mark of a card already taken.
    void SetData();
    void GetAdsClick();
    /// Takes the skin and wears it; nothing unless the count is reached and the skin is new.
    void CollectClick();
    /// Whether the card's skin can be taken now.
    bool CanCollect() const;
    /// The button that keyboard and gamepad focus should land on, or none.
    engine::Button* ShownButton() const;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;

  private:
    void OnUpdateData(engine::Component* sender, const toolkit::EventParam& param);
    engine::TweenHandle pulse_;
};

}  // namespace screens
