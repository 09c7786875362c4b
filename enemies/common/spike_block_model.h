// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

namespace engine {
class Mesh;
}

namespace enemies {

/// A heavy iron block `size` across, studded with steel spikes on all four sides and glaring
/// with two red eyes; centred on the origin.
class SpikeBlockModel {
  public:
    static std::shared_ptr<engine::Mesh> mesh(float size);
};

}  // namespace enemies
