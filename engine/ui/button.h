// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// A pressable button. Listeners are plain callbacks; a listener that needs the screen it
/// belongs to captures a WeakRef to it.
class Button : public Selectable {
  public:
    using Listener = std::function<void()>;

    void addClick(Listener fn) { onClick_.push_back(std::move(fn)); }
    void addPress(Listener fn) { onPress_.push_back(std::move(fn)); }
    void addRelease(Listener fn) { onRelease_.push_back(std::move(fn)); }
    void removeAllListeners();
    int clickListenerCount() const { return static_cast<int>(onClick_.size()); }

    void pointerDown() override;
    void pointerUp(bool inside) override;

  protected:
    void click() override;

  private:
    static void call(const std::vector<Listener>& list);
    std::vector<Listener> onClick_, onPress_, onRelease_;
};

}  // namespace engine
