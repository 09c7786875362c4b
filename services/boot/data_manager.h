// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "data/catalogues/level_progress.h"
#include "data/catalogues/skins_data.h"
#include "data/catalogues/spirit_data.h"
#include "toolkit/singletons/singleton_component.h"

namespace services {

/// Holds the three content catalogues for the whole run and sets the frame rate (the player's
/// `targetFps` setting; 60 is only its default). The game
/// cannot run without its catalogues: one that cannot be read stops the game with a message
/// that names the file and the entry, and a non-zero exit status.
class DataManager : public toolkit::SingletonComponent<DataManager> {
  public:
    static constexpr const char* kTypeName = "DataManager";
    static constexpr int kFrameRate = 60;  ///< without settings
    static constexpr int kExitBadCatalogue = 3;

    data::SkinsData skinsData;
    data::LevelProgress levelData;
    data::SpiritData spiritData;

    /// $SQ_ASSETS_DIR/catalogues, else assets/catalogues beside (or above) the executable,
    /// else the source tree's.
    static std::filesystem::path CatalogueFolder();
    /// Reads the three catalogues of `folder` into this holder; throws data::CatalogueError
    /// naming the file and the entry.
    void Load(const std::filesystem::path& folder);

    /// The frames per second the game aims at: the settings' `targetFps` (-1: as fast as the
    /// display allows), or kFrameRate when the run has no settings.
    static int FrameRate(engine::Engine& engine);

    void onCreate() override;
    void onStart() override;
};

}  // namespace services
