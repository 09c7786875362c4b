// SPDX-License-Identifier: MIT
#include "hazards/movers/mover_models.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace hazards {

namespace {

// Finds the slot for a mesh by kind and size, creating an empty one on first use; platform() and
// wheel() fill it, so equal pieces share one mesh. The returned reference stays valid while other
// slots are added, because std::map does not move its entries.
std::shared_ptr<engine::Mesh>& cached(const std::string& kind, float a, float b = 0.0f) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> cache;
    // A moving platform of 2.0 by 0.4 gets the key "moving200x40". The "x" keeps 1 and 12 apart
    // from 11 and 2.
    return cache[kind + std::to_string(std::lround(a * 100)) + "x" + std::to_string(std::lround(b * 100))];
}

}  // namespace

std::shared_ptr<engine::Mesh> MoverModels::platform(glm::vec2 size, bool arrows) {
    auto& m = cached(arrows ? "moving" : "platform", size.x, size.y);
    if (m) return m;
    engine::MeshBuilder b;
    const glm::vec4 teal = engine::rgb(0x2fa89a), light = engine::rgb(0x7fe0d2), dark = engine::rgb(0x1e6e66);
    // The rounding shrinks with thin slabs: 0.08 at a height of 0.4, but 0.03 at 0.1.
    b.color(teal).roundedBox({0, 0, 0}, {size.x, size.y, 1.0f}, std::min(0.08f, size.y * 0.3f));
    // The strip's top is level with the slab's, and its depth of 1.02 makes it stand out by 0.01
    // at front and back.
    b.color(light).roundedBox({0, size.y * 0.5f - 0.04f, 0}, {size.x - 0.04f, 0.08f, 1.02f}, 0.03f);
    b.outline(false);
    // A width of 2.0 gives 3 rivets, at -0.67, 0 and 0.67; narrow platforms still get two.
    const int rivets = std::max(2, static_cast<int>(size.x / 0.6f));
    for (int i = 0; i < rivets; ++i) {
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(rivets);
        b.color(dark).sphere({x, 0, 0.5f}, 0.05f, 4, 6);
    }
    if (arrows)
        for (float s : {-1.0f, 1.0f})
            b.color(engine::rgb(0xc8fff6))
                .pushTRS({s * (size.x * 0.5f - 0.18f), -0.02f, 0.51f}, {0, 0, s * -90.0f})
                .cone({0, 0, 0}, 0.08f, 0.14f, 3)
                .pop();
    b.outline(true);
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> MoverModels::wheel(float d) {
    auto& m = cached("wheel", d);
    if (m) return m;
    engine::MeshBuilder b;
    const float r = d * 0.5f;
    const glm::vec4 wood = engine::rgb(0x8a6a4a), rim = engine::rgb(0x2fa89a);
    // The wheel is built around z -0.8, behind platform slabs, whose backs reach -0.5.
    b.color(rim).pushTRS({0, 0, -0.8f}, {90, 0, 0}).cylinder({0, 0, 0}, 0.35f, 0.3f, 16).pop();
    constexpr int kSpokes = 8;
    for (int i = 0; i < kSpokes; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kSpokes;
        // Centred at half the radius and as long as the radius, each spoke runs from the hub's
        // centre to the rim.
        b.color(wood)
            .pushTRS({0, 0, -0.8f}, {0, 0, a})
            .roundedBox({0, r * 0.5f, 0}, {0.14f, r, 0.12f}, 0.03f)
            .pop();
    }
    constexpr int kRim = 24;
    for (int i = 0; i < kRim; ++i) {
        const float a = 360.0f * (static_cast<float>(i) + 0.5f) / kRim;
        // The straight length across one of 24 rim pieces, plus 0.02 so that neighbours overlap
        // without gaps: for d = 4 it is 0.522 + 0.02 = 0.542.
        const float chord = 2.0f * r * std::sin(3.14159265f / kRim) + 0.02f;
        b.color(i % 2 ? wood : engine::rgb(0x6e5238))
            .pushTRS({0, 0, -0.8f}, {0, 0, a})
            .box({0, r, 0}, {chord, 0.14f, 0.14f})
            .pop();
    }
    m = b.build();
    return m;
}

}  // namespace hazards
