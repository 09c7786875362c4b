// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"

namespace gameplay {

/// The extent a level map gave an object (zones, platforms): its size in world units, and its
/// outline points relative to the object when it was drawn as a polygon or polyline. Put on the
/// object before its class is built, so builders and components can size themselves from it.
class MapShape : public engine::Component {
  public:
    glm::vec2 size{0.0f};
    std::vector<glm::vec2> points;
    bool closed = false;
    int mapId = 0;
};

}  // namespace gameplay
