// SPDX-License-Identifier: MIT
#include "hazards/traps/trap_models.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/models/mesh_builder.h"
#include "engine/render/color.h"

namespace hazards {

namespace {

// Builds the trap meshes from simple solids and shares one mesh per kind and size. Apart from
// rail, the builders take a slot from cached, return the mesh if the slot is filled, and otherwise
// build it and store it through the same reference, which a std::map keeps valid across later
// insertions. Keys round sizes to hundredths, so 2.001 and 2.004 share the mesh of whichever came
// first. The cache holds its meshes until the program ends, and a change to one would show on each
// trap that uses it.
std::shared_ptr<engine::Mesh>& cached(const std::string& kind, float a, float b = 0.0f) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>> cache;
    return cache[kind + std::to_string(std::lround(a * 100)) + "x" + std::to_string(std::lround(b * 100))];
}

const glm::vec4 kIron = engine::rgb(0x3d3842), kRed = engine::rgb(0xd8362a), kOrange = engine::rgb(0xff8a2a),
                kDark = engine::rgb(0x1a1320), kYellow = engine::rgb(0xffd04a);

}  // namespace

std::shared_ptr<engine::Mesh> TrapModels::stamper(glm::vec2 size) {
    auto& m = cached("stamper", size.x, size.y);
    if (m) return m;
    engine::MeshBuilder b;
    // The body is raised by half the spike height so that body and spikes together fill the
    // rectangle. A 2 by 2 stamper has 0.4 high spikes and a 1.6 high body from y -0.6 to 1.0.
    const float spikeH = std::min(0.4f, size.y * 0.3f), bodyH = size.y - spikeH;
    const float cy = spikeH * 0.5f;
    b.color(kIron).roundedBox({0, cy, 0}, {size.x, bodyH, 1.0f}, 0.06f);
    b.color(engine::rgb(0x6a6470))
        .roundedBox({0, cy + bodyH * 0.5f - 0.08f, 0}, {size.x + 0.06f, 0.16f, 1.06f}, 0.03f);
    b.outline(false);
    const int stripes = std::max(2, static_cast<int>(size.x / 0.4f));
    for (int i = 0; i < stripes; ++i) {
        // Takes the middle of slot i, leaving half a slot free at both ends: width 3 gives 7
        // stripes, from x -1.286 to 1.286. The other rows of parts here use the same formula.
        const float x =
            -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(stripes);
        // At z 0.51 the 0.02 deep stripe begins on the body's front face at 0.5 and stands out
        // from it.
        b.color(i % 2 ? kYellow : kRed)
            .pushTRS({x, cy - bodyH * 0.3f, 0.51f}, {0, 0, 30})
            .box({0, 0, 0}, {size.x / static_cast<float>(stripes) * 0.6f, bodyH * 0.22f, 0.02f})
            .pop();
    }
    b.outline(true);
    const int n = std::max(2, static_cast<int>(std::lround(size.x / 0.35f)));
    for (int i = 0; i < n; ++i) {
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        // Turned over about x, each cone hangs from the body's underside and its tip reaches the
        // rectangle's bottom edge.
        b.color(kOrange)
            .pushTRS({x, -size.y * 0.5f + spikeH, 0}, {180, 0, 0})
            .cone({0, 0, 0}, 0.14f, spikeH, 8)
            .pop();
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::trapBase(float width) {
    auto& m = cached("trapBase", width);
    if (m) return m;
    engine::MeshBuilder b;
    // Centred at -0.06 and 0.12 high, the slab has its top at y 0.
    b.color(engine::rgb(0x5a4f4a)).roundedBox({0, -0.06f, 0}, {width, 0.12f, 1.0f}, 0.03f);
    b.outline(false);
    // The count, spacing and z 0.2 match trapSpikes, so each spike rises through its own slot;
    // change both together. Width 2 gives lround(6.67) = 7.
    const int n = std::max(2, static_cast<int>(std::lround(width / 0.3f)));
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        b.color(kDark).box({x, 0.0f, 0.2f}, {0.12f, 0.02f, 0.5f});
    }
    b.color(kRed).box({0, -0.06f, 0.51f}, {width * 0.96f, 0.04f, 0.02f});
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::trapSpikes(float width) {
    auto& m = cached("trapSpikes", width);
    if (m) return m;
    engine::MeshBuilder b;
    const int n = std::max(2, static_cast<int>(std::lround(width / 0.3f)));
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        b.color(engine::rgb(0xd3d7df)).cone({x, 0, 0.2f}, 0.11f, 0.6f, 8);
        // The tip ends at 0.42 + 0.18 = 0.6, level with the steel cone, which has narrowed from
        // 0.11 to 0.033 at y 0.42 and so disappears inside the 0.045 wide tip.
        b.color(kOrange).cone({x, 0.42f, 0.2f}, 0.045f, 0.18f, 6);
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::laserEmitters(float length) {
    auto& m = cached("emitters", length);
    if (m) return m;
    engine::MeshBuilder b;
    for (float s : {-1.0f, 1.0f}) {
        // The housings end flush with the length: for length 4 they are centred at x -1.8 and 1.8,
        // and the red parts sit on their inner faces at 1.6 from the middle.
        const float x = s * (length * 0.5f - 0.2f);
        b.color(kIron).roundedBox({x, 0, 0}, {0.4f, 0.5f, 0.5f}, 0.06f);
        b.color(kRed).pushTRS({x - s * 0.2f, 0, 0}, {0, 0, 90}).cylinder({0, 0, 0}, 0.12f, 0.1f, 12).pop();
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::laserBeam(float length, float thickness) {
    auto& m = cached("beam", length, thickness);
    if (m) return m;
    engine::MeshBuilder b;
    b.outline(false).color(engine::rgb(0xff5a3a)).box({0, 0, 0}, {length, thickness, thickness});
    // The pale core is 10% deeper than the outer box, otherwise it would be hidden inside it.
    b.color(engine::rgb(0xffe0b0)).box({0, 0, 0}, {length, thickness * 0.4f, thickness * 1.1f});
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::saw(float d) {
    auto& m = cached("saw", d);
    if (m) return m;
    engine::MeshBuilder b;
    // The disc leaves room for the teeth: with d 1 they start at 0.38 and reach 0.5, half the
    // diameter.
    const float r = d * 0.4f;
    b.color(engine::rgb(0xc9ccd4)).pushTRS({0, 0, 0}, {90, 0, 0}).cylinder({0, 0, 0}, r, 0.08f, 24).pop();
    b.color(kRed).pushTRS({0, 0, 0}, {90, 0, 0}).cylinder({0, 0, 0}, r * 0.3f, 0.14f, 12).pop();
    constexpr int kTeeth = 12;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = 360.0f * static_cast<float>(i) / kTeeth;
        b.color(kOrange).pushTRS({0, 0, 0}, {0, 0, a}).cone({0, r - 0.02f, 0}, d * 0.07f, d * 0.12f, 6).pop();
    }
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::rail(const std::vector<glm::vec3>& stops) {
    engine::MeshBuilder b;
    b.outline(false);
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The modulo closes the route. A single stop pairs with itself and gets one dot; an empty
        // route draws nothing.
        const glm::vec3 a = stops[i], c = stops[(i + 1) % stops.size()];
        const float len = glm::length(c - a);
        const int dots = std::max(1, static_cast<int>(len / 0.5f));
        for (int k = 0; k < dots; ++k) {
            // k never reaches dots, so the end point is left to the next leg. A leg of 2.2 gets 4
            // dots, 0.55 apart.
            const glm::vec3 p = a + (c - a) * (static_cast<float>(k) / static_cast<float>(dots));
            b.color(engine::rgb(0x5a3a30)).sphere(p + glm::vec3(0, 0, -0.3f), 0.06f, 4, 6);
        }
    }
    return b.build();
}

std::shared_ptr<engine::Mesh> TrapModels::chaser(float d) {
    auto& m = cached("chaser", d);
    if (m) return m;
    engine::MeshBuilder b;
    // Thorn tips lie at 0.8 r + 0.6 r, so with d 1 they reach 0.448, inside the half diameter.
    const float r = d * 0.32f;
    b.color(engine::rgb(0xc02a2a)).sphere({0, 0, 0}, r, 10, 16);
    for (int i = 0; i < 10; ++i) {
        const float a = 360.0f * static_cast<float>(i) / 10.0f;
        b.color(kOrange)
            .pushTRS({0, 0, 0}, {0, i % 2 ? 25.0f : -25.0f, a})
            .cone({0, r * 0.8f, 0}, r * 0.22f, r * 0.6f, 6)
            .pop();
    }
    b.outline(false);
    // s mirrors the eye's place and the brow's tilt. Each eye is centred about 0.96 r out, so it
    // bulges from the ball.
    for (float s : {-1.0f, 1.0f}) {
        b.color(kYellow).sphere({s * r * 0.35f, r * 0.15f, r * 0.88f}, r * 0.18f, 6, 8);
        b.color(kDark)
            .pushTRS({s * r * 0.35f, r * 0.4f, r * 0.92f}, {0, 0, s * 22.0f})
            .box({0, 0, 0}, {r * 0.45f, r * 0.08f, 0.02f})
            .pop();
    }
    b.outline(true);
    m = b.build();
    return m;
}

std::shared_ptr<engine::Mesh> TrapModels::warningMarks(float width) {
    auto& m = cached("marks", width);
    if (m) return m;
    engine::MeshBuilder b;
    b.outline(false);
    // At least one mark, even on a zone narrower than 0.6.
    const int n = std::max(1, static_cast<int>(width / 0.6f));
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
        b.color(i % 2 ? kOrange : kDark)
            .box({x, 0.01f, 0.45f}, {width / static_cast<float>(n) * 0.8f, 0.02f, 0.1f});
    }
    m = b.build();
    return m;
}

}  // namespace hazards
