// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace toolkit {

/// Hides the toast panel when its animation ends.
class HideToast : public engine::Component {
  public:
    void DeActive() { object().setActive(false); }
};

/// Hides a panel when its animation ends.
class HidePanel : public engine::Component {
  public:
    void DeActive() { object().setActive(false); }
};

}  // namespace toolkit
