// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace screens {

class SkinPopup;

/// One skin of the shop: its portrait, a frame that lights up while it is looked at, the mark of
/// the worn skin, a lock while it is not owned, and what it costs or takes (the price in red
/// while the player cannot pay it and in yellow when he can, or the level that unlocks it).
class SkinItem : public engine::Component {
  public:
    int id = 0;  ///< the skin's index in the catalogue and in the shop's list
    engine::WeakRef<engine::Image> avatar;
    engine::WeakRef<engine::Image> outImgSellect;  ///< the frame
    engine::WeakRef<engine::Object> focus;         ///< "worn"
    engine::WeakRef<engine::Object> lockObj;
    engine::WeakRef<engine::Object> levelUnlockText;  ///< rescue skins only
    engine::WeakRef<engine::Text> priceText;          ///< coin skins: the price; others: how to get it
    engine::WeakRef<SkinPopup> skinPopup;
    glm::vec4 spriteIdle{0.23f, 0.19f, 0.42f, 1.0f};  ///< the frame's colour when not looked at
    glm::vec4 spriteSlellect{1.0f, 0.82f, 0.22f, 1.0f};
    bool isUnlock = false;
    engine::WeakRef<engine::Button> sellectButton;

    /// The portrait's picture name, drawn by the shop's portrait studio.
    static std::string PortraitName(int id);

    /// Refreshes the lock, the worn mark, the level text and the price from the record.
    void Init();
    /// The worn mark follows the record's worn skin.
    void ActiveSellect();
    /// The frame lights up on the entry whose id is `idSkin`.
    void ChangerImgSellect(int idSkin);

    void onEnable() override;
    void onStart() override;
};

}  // namespace screens
