// SPDX-License-Identifier: MIT
#include "enemies/common/spike_block_model.h"

#include <cmath>
#include <map>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace enemies {

// Makes the mesh of a spiked block for a given size and keeps it for the next caller with that
// size. Most proportions derive from core, 72 % of the size, while small depth offsets are fixed.
// The cache key is the size in hundredths, so 0.9 and 0.901 both map to 90 and share whichever was
// built first.
std::shared_ptr<engine::Mesh> SpikeBlockModel::mesh(float size) {
    static std::map<int, std::shared_ptr<engine::Mesh>> cache;
    // Indexing inserts an empty pointer for a new size, and m refers to that slot, so the
    // assignment at the end fills the cache.
    auto& m = cache[static_cast<int>(std::lround(size * 100))];
    if (m) return m;
    engine::MeshBuilder b;
    const float core = size * 0.72f, half = core * 0.5f;
    b.color(engine::rgb(0x4a4256)).roundedBox({0, 0, 0}, {core, core, core}, core * 0.12f);
    b.color(engine::rgb(0x5d546b)).roundedBox({0, 0, half}, {core * 0.8f, core * 0.8f, 0.04f}, 0.02f);
    // Three spikes on each side, pointing out.
    const float spike = (size - core) * 0.5f + 0.04f;
    // One row of three is repeated at quarter turns. For size 0.9 the cones start at 0.304, 0.02
    // inside the core, and end at 0.47, slightly past the half size of 0.45.
    for (int side = 0; side < 4; ++side)
        for (int i = -1; i <= 1; ++i) {
            const float along = static_cast<float>(i) * core * 0.3f;
            b.pushTRS({0, 0, 0}, {0, 0, 90.0f * static_cast<float>(side)})
                .color(engine::rgb(0xd3d7df))
                .cone({along, half - 0.02f, 0}, core * 0.11f, spike, 10)
                .pop();
        }
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        b.color(engine::rgb(0xff3b1f))
            .pushTRS({s * core * 0.17f, core * 0.08f, half + 0.03f}, {0, 0, 0},
                     {core * 0.09f, core * 0.07f, 0.02f})
            .sphere({0, 0, 0}, 1, 8, 12)
            .pop();
        b.color(engine::rgb(0x1a1320))
            .pushTRS({s * core * 0.17f, core * 0.19f, half + 0.035f}, {0, 0, s * 20.0f})
            .box({0, 0, 0}, {core * 0.22f, core * 0.05f, 0.02f})
            .pop();
    }
    b.color(engine::rgb(0x1a1320)).box({0, -core * 0.18f, half + 0.03f}, {core * 0.36f, core * 0.05f, 0.02f});
    b.outline(true);
    m = b.build();
    return m;
}

}  // namespace enemies
