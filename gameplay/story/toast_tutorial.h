// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/component.h"

namespace gameplay {

/// A zone that shows its hint as a toast the first time the hero enters it.
class ToastTutorial : public engine::Component {
  public:
    std::string value;        ///< the hint
    bool isTutorial = false;  ///< fired

    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace gameplay
