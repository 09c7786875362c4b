// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class Mesh;
}

namespace enemies {

/// A row of steel spikes with red-hot tips on a dark plate, `width` wide and `height` tall,
/// centred on the origin (the plate at −height/2). Spikes are about 0.3 apart.
class SpikeStripModel {
  public:
    static std::shared_ptr<engine::Mesh> mesh(float width, float height);
};

}  // namespace enemies
