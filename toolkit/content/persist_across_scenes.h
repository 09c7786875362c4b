// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace toolkit {

/// Keeps its object alive across scene loads.
class PersistAcrossScenes : public engine::Component {
  public:
    void onCreate() override { object().setPersistent(); }
};

}  // namespace toolkit
