// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace engine {
class MeshRenderer;
}

namespace gameplay {

/// Dresses a skin model in the worn skin's material (the trial skin while one is on trial) on
/// its first frame. Skins without a material keep the look they were built with.
class SkinPlayer : public engine::Component {
  public:
    std::vector<engine::WeakRef<engine::MeshRenderer>> skinmes;  ///< the model's part renderers

    /// The skin the hero wears now: the trial skin when one is on trial (above 0), else the
    /// selected one.
    static int CurrentSkin();

    void onStart() override;
};

}  // namespace gameplay
