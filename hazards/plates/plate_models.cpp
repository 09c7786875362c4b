// SPDX-License-Identifier: MIT
#include "hazards/plates/plate_models.h"

#include <cmath>
#include <map>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace hazards {

namespace {

// Builds the meshes of plates and crates on first request and shares them afterwards. Each builder
// asks cached for a slot, returns the mesh found there, or fills the empty slot through the
// reference. The first key number keeps the three shapes apart, so a new shape needs its own.
std::shared_ptr<engine::Mesh>& cached(int kind, float size) {
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> cache;
    // Sizes are keyed in rounded hundredths: 1.2 becomes 120, and 1.201 shares that mesh.
    return cache[{kind, static_cast<int>(std::lround(size * 100))}];
}

}  // namespace

std::shared_ptr<engine::Mesh> PlateModels::frame(float width) {
    auto& m = cached(0, width);
    if (m) return m;
    engine::MeshBuilder b;
    b.color(engine::rgb(0x8a8078)).roundedBox({0, 0.05f, 0}, {width + 0.3f, 0.1f, 1.0f}, 0.03f);
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> PlateModels::button(float width) {
    auto& m = cached(1, width);
    if (m) return m;
    engine::MeshBuilder b;
    b.color(engine::rgb(0x2fc0ae)).roundedBox({0, 0.1f, 0}, {width, 0.12f, 0.8f}, 0.04f);
    // Spans y 0.16 to 0.17, resting on the button's top at 0.1 + 0.06 = 0.16.
    b.outline(false).color(engine::rgb(0xffd04a)).box({0, 0.165f, 0}, {width * 0.5f, 0.01f, 0.3f});
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> PlateModels::crate(float size) {
    auto& m = cached(2, size);
    if (m) return m;
    engine::MeshBuilder b;
    const float h = size * 0.5f;
    b.color(engine::rgb(0xb07a48)).roundedBox({0, 0, 0}, {size, size, size}, 0.04f);
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        b.color(engine::rgb(0x7a5230)).box({0, s * h * 0.45f, h + 0.01f}, {size * 0.9f, size * 0.1f, 0.02f});
        b.color(engine::rgb(0x2fa89a)).box({s * (h - 0.05f), 0, h + 0.015f}, {0.08f, size * 0.96f, 0.02f});
    }
    // The depth of 0.012 lies between the planks' 0.01 and the bands' 0.015, so overlapping faces
    // do not share a plane.
    b.color(engine::rgb(0x7a5230))
        .pushTRS({0, 0, h + 0.012f}, {0, 0, 45})
        .box({0, 0, 0}, {size * 1.1f, size * 0.09f, 0.02f})
        .pop();
    b.outline(true);
    m = b.build();
    return m;
}

}  // namespace hazards
