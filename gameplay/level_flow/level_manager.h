// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/weak_ref.h"
#include "gameplay/player/hero_host.h"
#include "toolkit/singletons/singleton_component.h"

namespace engine {
class CharacterMotor;
}

namespace gameplay {

class Player;

/// The level controller of a level scene. Its first frame starts the level: 60 frames per
/// second, the HUD, the run's counters and the level-start report. It keeps the return point
/// (the start point, then the last checkpoint reached), creates the hero anew for a revive or a
/// skin change, and ends the level with a win. Gameplay components find the current hero and
/// his movement controller here.
class LevelManager : public toolkit::SingletonComponent<LevelManager>, public HeroHost {
  public:
    static constexpr const char* kTypeName = "LevelManager";
    static constexpr const char* kHud = "GamePlayPanel";

    std::string playerTemplate = "Characters/Hero";       ///< the hero's template, for every re-creation
    engine::WeakRef<engine::Object> checkPoint;           ///< where the hero comes back
    bool isCheckPoint = false;                            ///< a checkpoint was reached in this run
    engine::WeakRef<engine::Object> player;               ///< the current hero's centre
    bool pullBox = false;                                 ///< the hand button is held
    engine::WeakRef<engine::CharacterMotor> myCharacter;  ///< the current hero's movement controller
    engine::WeakRef<Player> playerScrip;                  ///< the current hero
    bool isLevelRescue = false;

    /// The live controller of the loaded scenes, or none; unlike Instance() it never makes a
    /// bare one (heroes in test scenes and in the sandbox have no level around them).
    static LevelManager* Live() { return findLive(); }

    /// The level being played, from the scene's build index (level n is at index n + 1).
    int Level() const override;

    /// Ends the level as won.
    void Win();
    void Revivel() override;
    void TrySkinInGame() override;
    void OnHeroReady(Player& hero) override;
    bool ReachedCheckPoint() const override { return isCheckPoint; }
    bool PullBoxHeld() const override { return pullBox; }
    /// The hero made from `playerTemplate` at `at`, made the current one (the spirit follows
    /// him); posts EventID.Revivel. None when the template is missing.
    Player* CreateHero(const glm::vec3& at);

    void onStart() override;
};

}  // namespace gameplay
