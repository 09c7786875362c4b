// SPDX-License-Identifier: MIT
#include "enemies/common/spike_strip_model.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace enemies {

// Lays two staggered rows of two-part cones on a plate and returns the mesh, reusing the one
// already made for the same rounded size. Spike count and spacing follow from the width, spike
// height from what the plate leaves of the height.
std::shared_ptr<engine::Mesh> SpikeStripModel::mesh(float width, float height) {
    // Strips of one level share sizes: keep one mesh per size (in hundredths).
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
    auto& m =
        cache[{static_cast<int>(std::lround(width * 100)), static_cast<int>(std::lround(height * 100))}];
    if (m) return m;
    engine::MeshBuilder b;
    const float bottom = -height * 0.5f;
    const float plate = std::min(0.12f, height * 0.25f);
    b.color(engine::rgb(0x3b3346)).roundedBox({0, bottom + plate * 0.5f, 0}, {width, plate, 0.7f}, 0.03f);
    // A width of 1 gives round(3.33) = 3 spikes, 0.333 apart; a very narrow strip still gets one.
    const int count = std::max(1, static_cast<int>(std::lround(width / 0.3f)));
    const float step = width / static_cast<float>(count);
    const float tall = height - plate;
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < count; ++i) {
            // Two staggered rows: the back row peeks between the front spikes.
            const float x = -width * 0.5f + step * (static_cast<float>(i) + (row == 0 ? 0.5f : 1.0f));
            // Shifted by half a step, the last back spike would be centred on the strip's right
            // edge, so it is left out.
            if (row == 1 && i == count - 1) continue;
            const float z = row == 0 ? 0.14f : -0.14f;
            const float h = tall * (row == 0 ? 1.0f : 0.85f);
            const float r = std::min(step * 0.42f, 0.13f);
            b.color(engine::rgb(0x8f97a8)).cone({x, bottom + plate, z}, r, h * 0.6f, 10);
            // The tip starts at half of h, inside the lower cone that ends at 0.6 h, so the joint
            // leaves no gap.
            b.color(engine::rgb(0xd9392b)).cone({x, bottom + plate + h * 0.5f, z}, r * 0.42f, h * 0.5f, 8);
        }
    m = b.build();
    return m;
}

}  // namespace enemies
