// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class Object;
}

namespace screens {

/// The opening of every popup body: it grows from nothing to its size in 0.3 s, overshooting a
/// little. Runs in real time, so a popup opened over the paused game opens too.
class PopupOpening {
  public:
    static constexpr float kSeconds = 0.3f;
    static void play(engine::Object* body);
};

}  // namespace screens
