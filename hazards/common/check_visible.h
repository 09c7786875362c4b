// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace hazards {

/// Keeps `isVisible` true while any camera sees one of the object's renderers; pieces play
/// their sounds only while seen.
class CheckVisible : public engine::Component {
  public:
    bool isVisible = false;

    void onBecameVisible() override { isVisible = true; }
    void onBecameInvisible() override { isVisible = false; }
};

}  // namespace hazards
