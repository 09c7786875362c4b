// SPDX-License-Identifier: MIT
#include "engine/render/image_effect.h"

#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace engine {

// Looks the camera up on the effect's own object at each call.
Camera* ImageEffect::camera() const {
    return object().getComponent<Camera>();
}

}  // namespace engine
