// SPDX-License-Identifier: MIT
#include "app/sandbox_camera.h"

#include <cmath>

#include "engine/core/object.h"

namespace app {

// Starts framed on the target, then eases towards it after each update, holding the last focus
// once the target is gone.
void SandboxCamera::onStart() {
    if (auto* t = target.get()) focus_ = t->transform().position();
    transform().setPosition(focus_ + offset);
    transform().setEulerAngles({pitch, 0.0f, 0.0f});
}

void SandboxCamera::onLateUpdate(float dt) {
    if (auto* t = target.get()) {
        // Independent of frame rate: about 95% of the gap closes in smoothTime seconds, as 1 -
        // exp(-3) = 0.95.
        const float k = dt > 0.0f ? 1.0f - std::exp(-dt * 3.0f / std::max(0.01f, smoothTime)) : 0.0f;
        focus_ += (t->transform().position() - focus_) * k;
    }
    transform().setPosition(focus_ + offset);
    transform().setEulerAngles({pitch, 0.0f, 0.0f});
}

}  // namespace app
