// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace enemies {

/// A floor tile of the fifth boss's arena: a crystal slab, one unit thick, that the hero stands
/// on, and under it, standing in the hole (3 deep), crystal spikes whose tips stay 0.6 under the slab's
/// top while it rests. When the tile sinks the spikes pierce through it; the hero caught on
/// them is hurt and thrown up, and can jump out. Its warning, red glowing cracks on the slab
/// ("waring"), shows while it is down.
class FloorTileBoss5 {
  public:
    static constexpr float kThickness = 1.0f;
    static constexpr float kSpikeTop = -0.1f;  ///< the spikes' tips, from the resting slab's centre
    /// Their base, from the resting slab's centre: on the floor of a hole 3 deep.
    static constexpr float kSpikeBottom = -2.5f;

    /// The slab `width` wide centred at world `at` (its top half a unit higher), and its spikes.
    static engine::Object& Build(engine::Scene& scene, engine::Object& parent, const char* name,
                                 const glm::vec3& at, float width);
    /// Shows or hides the slab's warning cracks.
    static void Warn(engine::Object* tile, bool on);
};

}  // namespace enemies
