// SPDX-License-Identifier: MIT
#include "platform/render/image_effect.h"

#include "platform/core/object.h"
#include "platform/render/camera.h"

namespace engine {

// Looks up the camera on the effect's own object at every call.
Camera* ImageEffect::camera() const { return object().getComponent<Camera>(); }

}  // namespace engine
