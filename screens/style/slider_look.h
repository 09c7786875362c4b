// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class Image;
class Object;
class Slider;
class Text;
}  // namespace engine

namespace screens {

/// Shows a slider's value: the filled part of its track, the knob's place and the value in words.
class SliderLook : public engine::Component {
  public:
    engine::WeakRef<engine::Slider> slider;
    engine::WeakRef<engine::Image> fill;
    engine::WeakRef<engine::Object> knob;
    engine::WeakRef<engine::Text> valueText;
    float trackWidth = 400.0f;  ///< canvas units
    /// The value as the player reads it ("75 %", "1920 × 1080").
    std::function<std::string(float)> format;

    void onLateUpdate(float dt) override;

  private:
    float shown_ = -1e30f;
};

}  // namespace screens
