// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"

namespace toolkit {

/// Plays a named effect when an animation event asks for it, but only while its object is on
/// screen (a torch far off camera stays quiet).
class AudioIteam : public engine::Component {
  public:
    std::string audioName;
    /// Kept for the level data; the component does not read it.
    bool playStart = false;
    /// Whether a camera sees the object, kept from the visibility hooks.
    bool isVisible = false;

    void PlayAudio();

    void onBecameVisible() override { isVisible = true; }
    void onBecameInvisible() override { isVisible = false; }
};

}  // namespace toolkit
