// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace services {

/// Listens to push messaging and notes arrivals in the debug log (never the token itself).
class NubisMessegerInit : public engine::Component {
  public:
    void onStart() override;
};

}  // namespace services
