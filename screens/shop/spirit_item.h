// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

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

/// One spirit of the shop: as a skin entry, with the videos watched towards it in place of a
/// price.
class SpiritItem : public engine::Component {
  public:
    int id = 0;
    engine::WeakRef<engine::Image> avatar;
    engine::WeakRef<engine::Image> outImgSellect;
    engine::WeakRef<engine::Object> focus;
    engine::WeakRef<engine::Object> lockObj;
    engine::WeakRef<engine::Text> priceText;  ///< "watched / needed" while locked
    engine::WeakRef<SkinPopup> skinPopup;
    glm::vec4 spriteIdle{0.23f, 0.19f, 0.42f, 1.0f};
    glm::vec4 spriteSlellect{1.0f, 0.82f, 0.22f, 1.0f};
    bool isUnlock = false;
    engine::WeakRef<engine::Button> sellectButton;

    static std::string PortraitName(int id);

    void Init();
    void ActiveSellect();
    void ChangerImgSellect(int idSpirit);

    void onEnable() override;
    void onStart() override;
};

}  // namespace screens
