// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "toolkit/singletons/singleton_component.h"

namespace services {

/// Every scene change of the game goes through here, behind the full-screen fade: the scene is
/// loaded when the fade reports a covered screen (a false report loads nothing). Going home
/// always ends a skin trial first.
class LoadSceneManager : public toolkit::SingletonComponent<LoadSceneManager> {
  public:
    static constexpr const char* kTypeName = "LoadSceneManager";
    static constexpr int kHomeIndex = 1;

    /// A level has been won and the home screen has not paid it out yet (not saved). The home
    /// panel clears it as it banks the level's coins; the pause popup's home button clears it too.
    static inline bool isWin = false;

    void LoadScene(const std::string& level);
    /// The level of Gamedata.CurrentLevel ("Level_n"), the name taken when the screen is covered.
    void LoadLevel();
    void LoadHome();
    void LoadHomeNoFade();

    /// The build list: 0 "Loading", 1 "Home", then level n at index n + 1 ("Level_n").
    static constexpr int kFirstLevelIndex = 2;
    static std::string LevelSceneName(int level) { return "Level_" + std::to_string(level); }
    static int BuildIndexOfLevel(int level) { return level + kFirstLevelIndex - 1; }
    /// The level a scene of the build list plays (0 for home, below 1 for the scenes before it).
    static int LevelOfBuildIndex(int buildIndex) { return buildIndex - kFirstLevelIndex + 1; }

  private:
    static void EndTrialAndSave();
};

}  // namespace services
