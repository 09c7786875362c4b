// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/ui/selectable.h"

namespace engine {

/// An on/off switch. A click flips it. onValueChanged fires only when the shown state changes,
/// so setting the state it already shows (a screen refreshing itself) calls nobody.
class Toggle : public Selectable {
  public:
    std::function<void(bool)> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    /// Sets the state without calling onValueChanged (screens showing stored switches).
    void setIsOnWithoutNotify(bool on) { on_ = on; }

  protected:
    void click() override { setIsOn(!on_); }

  private:
    bool on_ = false;
};

}  // namespace engine
