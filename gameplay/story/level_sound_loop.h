// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class AudioSource;
}

namespace gameplay {

/// A level's own sound, playing in a loop for the whole level (the fire of a chase): it starts
/// on the level's first frame when the sound switch is on and stays silent otherwise. The switch
/// is read only then, so turning it off mid-level leaves the loop playing until the next load.
class LevelSoundLoop : public engine::Component {
  public:
    std::string clip = "fireLoop";  ///< the generated sound's name
    engine::WeakRef<engine::AudioSource> audio;

    /// Adds the looping source with the clip.
    void onCreate() override;
    void onStart() override;
};

}  // namespace gameplay
