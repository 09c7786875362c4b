// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"

namespace app {

/// Start-up step of the first scene until the audio service takes it over: on its first frame,
/// registers the progress record with the save storage and loads it (with notification).
class ProgressLoader : public engine::Component {
  public:
    void onStart() override;
};

}  // namespace app
