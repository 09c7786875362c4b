// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/core/component.h"

namespace engine {
class RenderTexture;
}

namespace app {

/// The Sandbox's overlay: a look at the UI pass (hearts, coins, a title with outline and
/// shadow, rounded panels, a filled progress bar and icons), drawn every frame.
class SandboxHud : public engine::Component {
public:
    int hearts = 3;
    int coins = 1250;
    float progress = 0.62f;
    /// A live picture of the hero (a camera drawing into this texture), framed at the top right.
    std::shared_ptr<engine::RenderTexture> portrait;

    void onLateUpdate(float dt) override;
};

}  // namespace app
