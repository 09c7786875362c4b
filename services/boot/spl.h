// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace services {

/// A splash that goes to the home scene after 5 s, without a fade.
class Spl : public engine::Component {
  public:
    static constexpr double kSeconds = 5.0;
    void onStart() override;
    void LoadScene();
};

}  // namespace services
