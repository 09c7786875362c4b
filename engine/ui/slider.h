// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/ui/selectable.h"

namespace engine {

/// A horizontal slider over its RectTransform: dragging or left/right set the value.
class Slider : public Selectable {
  public:
    float minValue = 0.0f, maxValue = 1.0f;
    bool wholeNumbers = false;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    /// Clamps (and rounds for whole numbers); calls onValueChanged only when the value changes.
    void setValue(float v);
    float normalized() const {
        return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
    }

    void pointerDown() override;
    void pointerDrag(glm::vec2 canvasPoint) override;
    bool moveValue(int direction) override;

  private:
    float value_ = 0.0f;
};

}  // namespace engine
