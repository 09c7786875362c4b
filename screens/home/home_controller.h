// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/weak_ref.h"
#include "toolkit/events/event_listener.h"
#include "toolkit/singletons/singleton_component.h"

namespace engine {
class Object;
}

namespace screens {

/// The 3D part of the home screen: the hero in the worn skin with the worn spirit beside him,
/// in front of the backdrop of the current world, and the slide to the skin-shop view. Its
/// first frame opens the home panel.
class HomeController : public toolkit::SingletonComponent<HomeController> {
  public:
    static constexpr const char* kTypeName = "HomeController";
    static constexpr int kBaseSkins = 8;  ///< skins 0–7 dress the base model
    static constexpr float kShopCameraX = -1.05f;

    engine::WeakRef<engine::Object> character;              ///< turned by the skin-shop view
    engine::WeakRef<engine::Object> camera;                 ///< slid sideways for the skin shop
    std::array<engine::WeakRef<engine::Object>, 3> mapObj;  ///< levels 1–20, 21–40, above 40
    engine::WeakRef<engine::Object> confeti;
    /// Element 0 holds the base model (skins 0–7); element k ≥ 1 is the model of skin k + 7.
    std::vector<engine::WeakRef<engine::Object>> skins;
    std::vector<engine::WeakRef<engine::Object>> spirit;  ///< element k is spirit k
    bool rotateSkin = false;
    float speed = 90.0f;  ///< degrees per second

    /// The backdrop (0, 1, 2) for a level.
    static int BackdropFor(int level);

    void ChangerSkinPlayer(int idSkinView);
    void ChangerSpirit(int idSSpiritView);
    void MoveSkin(bool moveStart);

    /// The colour variant the base model wears now.
    int baseSkin() const { return baseSkin_; }

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    void OnSellectSkin(engine::Component* sender, const toolkit::EventParam& param);
    /// Dresses the base model in a colour variant (the model is rebuilt as the levels build it).
    void DressBase(int id);
    static void ShowOnly(std::vector<engine::WeakRef<engine::Object>>& list, int index);

    int baseSkin_ = -1;
    glm::vec3 restEuler_{0.0f};
};

}  // namespace screens
