// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace engine {

/// A component on an animated object that answers clip events by operation name, as the
/// components that level data puts beside an animator do (a toast that hides itself at the end
/// of its clip, a prop that plays a sound at a frame). Events bound on the Animator itself come
/// first; an event nobody answers is logged once.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    /// Runs the operation named `operation`; returns false when this component has none by that name.
    virtual bool onAnimationEvent(std::string_view operation) = 0;
};

}  // namespace engine
