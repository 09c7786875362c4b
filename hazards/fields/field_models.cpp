// SPDX-License-Identifier: MIT
#include "hazards/fields/field_models.h"

#include <cmath>
#include <map>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace hazards {

// Builds the meshes of the force pieces from primitives and keeps one per width for the whole run.
// Both methods take a reference to a cache slot, return it if filled, and otherwise build into it,
// so callers share the mesh. The key is the width in hundredths: 1.6 gives 160, and widths that
// round alike get the mesh of whichever came first.
std::shared_ptr<engine::Mesh> FieldModels::vents(float width) {
    static std::map<int, std::shared_ptr<engine::Mesh>> cache;
    auto& m = cache[static_cast<int>(std::lround(width * 100))];
    if (m) return m;
    engine::MeshBuilder b;
    b.color(engine::rgb(0x4a5a5a)).roundedBox({0, 0.1f, 0}, {width, 0.2f, 1.0f}, 0.04f);
    b.outline(false);
    // A width of 1.6 gives 3 slats centred at -0.53, 0 and 0.53; the floor of 1 leaves a vent
    // under 0.5 wide with one slat.
    const int n = std::max(1, static_cast<int>(width / 0.5f));
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        b.color(engine::rgb(0x7fe0d2)).box({x, 0.2f, 0}, {width / static_cast<float>(n) * 0.6f, 0.02f, 0.7f});
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> FieldModels::mushroom(float width) {
    static std::map<int, std::shared_ptr<engine::Mesh>> cache;
    auto& m = cache[static_cast<int>(std::lround(width * 100))];
    if (m) return m;
    engine::MeshBuilder b;
    const float r = width * 0.5f;
    b.color(engine::rgb(0xeadfc8)).cylinder({0, 0.25f, 0}, r * 0.3f, 0.5f, 12);
    b.color(engine::rgb(0x2fc0ae))
        .pushTRS({0, 0.55f, 0}, {0, 0, 0}, {1.0f, 0.45f, 0.8f})
        .sphere({0, 0, 0}, r, 10, 18)
        .pop();
    b.outline(false);
    for (int i = 0; i < 5; ++i) {
        // Runs from -1 to 1, so the middle spot sits highest.
        const float a = -1.0f + 0.5f * static_cast<float>(i);
        b.color(engine::rgb(0xd8fff8))
            .sphere({a * r * 0.7f, 0.55f + r * 0.3f * (1.0f - std::fabs(a) * 0.5f), r * 0.55f}, r * 0.1f, 4,
                    6);
    }
    m = b.build();
    return m;
}

}  // namespace hazards
