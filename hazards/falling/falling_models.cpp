// SPDX-License-Identifier: MIT
#include "hazards/falling/falling_models.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace hazards {

namespace {

using Cache = std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>>;

// Finds the cache entry for a size, keyed in hundredths of a unit: 2.0 by 0.5 becomes (200, 50),
// and 2.004 by 0.5 shares it. The entry comes back by reference and is empty at first, so the
// builders below fill the cache by assigning to it, and later pieces of that size share one mesh.
std::shared_ptr<engine::Mesh>& slot(Cache& cache, glm::vec2 size) {
    return cache[{static_cast<int>(std::lround(size.x * 100)), static_cast<int>(std::lround(size.y * 100))}];
}

}  // namespace

std::shared_ptr<engine::Mesh> FallingModels::planks(glm::vec2 size) {
    // Each builder has its own cache, since planks and a crusher of equal size would otherwise get
    // the same key.
    static Cache cache;
    auto& m = slot(cache, size);
    if (m) return m;
    engine::MeshBuilder b;
    const glm::vec4 teal = engine::rgb(0x3fb8a8), deep = engine::rgb(0x2a8078), crack = engine::rgb(0xff7a2a);
    // Planks are about 0.5 wide and stretch to fill the floor: a width of 1.2 gives two of 0.6. At
    // least one is made, which also keeps the division below valid.
    const int n = std::max(1, static_cast<int>(std::lround(size.x / 0.5f)));
    const float w = size.x / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const float x = -size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        b.color(i % 2 ? teal : deep).roundedBox({x, 0, 0}, {w - 0.05f, size.y, 0.9f}, 0.05f);
    }
    b.outline(false);
    // Cracks on the face: zig-zags of orange that say the floor will not hold.
    for (int i = 0; i + 1 < n; i += 2) {
        // The crack runs along the joint after plank i: for four planks on a width of 2, at x =
        // -0.5 and 0.5.
        const float x = -size.x * 0.5f + w * static_cast<float>(i + 1);
        for (int k = 0; k < 3; ++k)
            b.color(crack)
                .pushTRS({x + (k % 2 ? 0.05f : -0.05f), size.y * (0.3f - 0.3f * k), 0.46f},
                         {0, 0, k % 2 ? 35.0f : -35.0f})
                .box({0, 0, 0}, {0.05f, size.y * 0.4f, 0.02f})
                .pop();
    }
    b.outline(true);
    // The rails sit at the back, behind the planks.
    for (float s : {-1.0f, 1.0f})
        b.color(engine::rgb(0x6b5a4a))
            .roundedBox({0, s * size.y * 0.15f, -0.5f}, {size.x, 0.08f, 0.1f}, 0.02f);
    for (int i = 0; i < n; i += 2) {
        const float x = -size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        // The centre is one radius below the bottom edge, so each pebble just touches it.
        b.color(engine::rgb(0x8a8078)).sphere({x, -size.y * 0.5f - 0.08f, 0.2f}, 0.08f, 6, 8);
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> FallingModels::crusher(glm::vec2 size) {
    static Cache cache;
    auto& m = slot(cache, size);
    if (m) return m;
    engine::MeshBuilder b;
    const glm::vec4 stone = engine::rgb(0x4d4450), band = engine::rgb(0xc8342a),
                    spike = engine::rgb(0xff8a2a);
    // Spikes take 30% of the height, at most 0.35: a height of 1.5 leaves a body of 1.15, a height
    // of 1 leaves 0.7.
    const float spikeH = std::min(0.35f, size.y * 0.3f);
    const float bodyH = size.y - spikeH;
    // Raised by half the spike height so that body and spikes together fill exactly the given
    // height.
    b.color(stone).roundedBox({0, spikeH * 0.5f, 0}, {size.x, bodyH, 1.0f}, 0.08f);
    b.color(band).roundedBox({0, spikeH * 0.5f - bodyH * 0.25f, 0}, {size.x + 0.04f, bodyH * 0.18f, 1.04f},
                             0.03f);
    // Spikes along the bottom edge, pointing down.
    const int n = std::max(2, static_cast<int>(std::lround(size.x / 0.35f)));
    for (int i = 0; i < n; ++i) {
        // Spreads the spikes evenly, half a step in from each end: a width of 2 gets six, the
        // first at x = -0.83.
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        b.color(spike)
            .pushTRS({x, -size.y * 0.5f + spikeH, 0}, {180, 0, 0})
            .cone({0, 0, 0}, 0.13f, spikeH, 8)
            .pop();
    }
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        b.color(engine::rgb(0xffd04a))
            .pushTRS({s * size.x * 0.18f, spikeH * 0.5f + bodyH * 0.15f, 0.51f}, {0, 0, 0},
                     {0.14f, 0.09f, 0.02f})
            .sphere({0, 0, 0}, 1, 8, 12)
            .pop();
        // The tilt is mirrored by s, so both brows slope down towards the middle.
        b.color(engine::rgb(0x1a1320))
            .pushTRS({s * size.x * 0.18f, spikeH * 0.5f + bodyH * 0.3f, 0.52f}, {0, 0, s * 18.0f})
            .box({0, 0, 0}, {0.32f, 0.06f, 0.02f})
            .pop();
    }
    b.outline(true);
    m = b.build();
    return m;
}

}  // namespace hazards
