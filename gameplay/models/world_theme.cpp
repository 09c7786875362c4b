// SPDX-License-Identifier: MIT
#include "gameplay/models/world_theme.h"

#include <cmath>

#include "engine/models/mesh_builder.h"
#include "engine/models/mesh_cache.h"
#include "engine/render/color.h"

namespace gameplay {

using namespace engine;

namespace {
// Holds the fixed palette of each world and generates the meshes of its level pieces from it. Each
// mesh method turns its arguments into a key, returns the mesh already kept under that key, or
// else builds one and keeps it in this one shared cache. The key's first number differs per kind
// of piece, so a block and a platform of equal size stay apart. Whatever changes a mesh's shape or
// colour has to be in its key, or callers would get a mesh built for other arguments.
MeshCache& cache() {
    static MeshCache c;
    return c;
}
// Rounding to whole thousandths makes sizes that differ just by float noise share a key: 2.5 and
// 2.5000002 both give 2500.
int mm(float v) {
    return static_cast<int>(std::lround(v * 1000.0f));
}

// A small deterministic jitter so that rows of pieces do not look stamped.
float hash01(int a, int b) {
    // Unsigned multiplication wraps by definition, so large inputs are fine and the same pair
    // gives the same value on each run.
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
    // The low 16 bits are scaled to 0–1, both ends included.
    return (h & 0xffff) / 65535.0f;
}
}  // namespace

WorldTheme::Id WorldTheme::forLevel(int level) {
    if (level <= 20) return Id::Meadow;
    if (level <= 40) return Id::Canyon;
    return Id::Crystal;
}

const WorldTheme::Look& WorldTheme::look(Id id) {
    // The values are matched to the fields of Look by position, so reordering or inserting a field
    // there means changing all three tables. Being static, they outlive the references handed out.
    static const Look meadow{rgb(0x4f9ff0), rgb(0xbfe6ff), rgb(0xe9f7ff),
                             rgb(0xfff4dc), 1.2f,          {-50, -35, 0},
                             rgb(0xa9c9ff), rgb(0x8a7a5a), glm::vec4(0.78f, 0.9f, 1.0f, 0.012f),
                             rgb(0x6fd14f), rgb(0xa06a3f), rgb(0x8c5a35),
                             rgb(0xffe066)};
    static const Look canyon{rgb(0x3d3a78), rgb(0xff9e6d), rgb(0xffd3a1),
                             rgb(0xffb27a), 1.15f,         {-25, -55, 0},
                             rgb(0x8d7fd0), rgb(0xb0603c), glm::vec4(0.98f, 0.7f, 0.55f, 0.016f),
                             rgb(0xf4c77b), rgb(0xd9783f), rgb(0xb8552f),
                             rgb(0x5fb86a)};
    static const Look crystal{rgb(0x0d1440), rgb(0x3b4f9e), rgb(0x7d8fd6),
                              rgb(0xb9cfff), 0.95f,         {-60, 30, 0},
                              rgb(0x6a7fd8), rgb(0x2c3570), glm::vec4(0.35f, 0.45f, 0.8f, 0.018f),
                              rgb(0xf2f7ff), rgb(0x6fa8dc), rgb(0x4f7fc0),
                              rgb(0x8ff7ff)};
    switch (id) {
        case Id::Meadow:
            return meadow;
        case Id::Canyon:
            return canyon;
        case Id::Crystal:
            return crystal;
    }
    // Reached just for a value outside the enumerators, for instance one cast from an integer.
    return meadow;
}

std::shared_ptr<Mesh> WorldTheme::block(Id id, const glm::vec3& s) {
    const MeshCache::Key key{0, static_cast<int>(id), mm(s.x), mm(s.y), mm(s.z), 0};
    if (auto kept = cache().find(key)) return kept;
    const Look& l = look(id);
    MeshBuilder b;
    // The rounding shrinks with small blocks: a height of 0.4 gives 0.12, while a block at least
    // 0.6 wide and high gets the full 0.18.
    const float r = std::min(0.18f, 0.3f * std::min(s.x, s.y));
    // The top layer takes 35 % of a low block and at most 0.28: a height of 0.5 gives 0.175, a
    // height of 1 gives 0.28.
    const float topH = std::min(0.28f, s.y * 0.35f);
    if (id == Id::Canyon) {
        // Layered sandstone: bands of two tones, each slightly inset.
        int bands = std::max(1, static_cast<int>(std::round((s.y - topH) / 0.45f)));
        // The bands fill the height below the top layer exactly: a height of 2 leaves 1.72, which
        // rounds to 4 bands of 0.43.
        float bh = (s.y - topH) / bands;
        for (int i = 0; i < bands; ++i) {
            // Odd bands are 0.03 narrower and shallower. Each band is also built 0.02 taller than
            // its share, so neighbours overlap and no gap shows between them.
            float inset = 0.03f * (i % 2);
            b.color(i % 2 ? l.side2 : l.side)
                .roundedBox({0, -s.y * 0.5f + bh * (i + 0.5f), 0}, {s.x - inset, bh + 0.02f, s.z - inset},
                            std::min(r, bh * 0.45f), 2);
        }
    } else {
        // Moving the centre down by half the top layer keeps the body's bottom at −s.y/2 and ends
        // it where the top layer starts.
        b.color(l.side).roundedBox({0, -topH * 0.5f, 0}, {s.x, s.y - topH, s.z}, r, 2);
        // Pebbles and stripes on the face towards the camera.
        int n = static_cast<int>(s.x / 0.9f);
        // A block narrower than 0.9 has n = 0 and skips the loop, so the division by n inside is
        // not reached. The later decoration loops rely on the same rule.
        for (int i = 0; i < n; ++i) {
            float x = -s.x * 0.5f + (i + 0.5f) * s.x / n + (hash01(i, mm(s.x)) - 0.5f) * 0.3f;
            // Heights stay between 25 % and 75 % of the side below the top layer, clear of both
            // edges.
            float y = -s.y * 0.5f + (s.y - topH) * (0.25f + 0.5f * hash01(mm(s.y), i));
            b.color(l.side2)
                .pushTRS({x, y, s.z * 0.5f}, {0, 0, 0}, {1.4f, 0.8f, 0.35f})
                .sphere({0, 0, 0}, 0.08f, 4, 6)
                .pop();
        }
    }
    // The top layer overhangs a little; grass and snow get soft drips over the front edge.
    b.color(l.top).roundedBox({0, s.y * 0.5f - topH * 0.5f, 0}, {s.x + 0.06f, topH, s.z + 0.06f},
                              std::min(0.12f, topH * 0.45f), 2);
    if (id != Id::Canyon) {
        int n = static_cast<int>(s.x / 0.45f);
        for (int i = 0; i < n; ++i) {
            float x = -s.x * 0.5f + (i + 0.5f) * s.x / n;
            float rr = 0.07f + 0.05f * hash01(i, 7);
            b.pushTRS({x, s.y * 0.5f - topH, s.z * 0.5f + 0.01f}, {0, 0, 0}, {1.0f, 1.3f, 0.6f})
                .sphere({0, 0, 0}, rr, 3, 6)
                .pop();
        }
    }
    if (id == Id::Meadow) {
        // Tufts and a few flowers along the top.
        int n = static_cast<int>(s.x / 1.3f);
        for (int i = 0; i < n; ++i) {
            float x = -s.x * 0.5f + (i + 0.5f) * s.x / n + (hash01(i, 3) - 0.5f) * 0.5f;
            // Tufts stand 15–40 % of the depth in front of the centre, so they stay on the block's
            // front half.
            float z = s.z * (0.15f + 0.25f * hash01(i, 5));
            b.color(l.top * glm::vec4(0.85f, 1.0f, 0.85f, 1)).cone({x, s.y * 0.5f, z}, 0.06f, 0.16f, 5);
            // Each property draws with its own second number (3, 5, 11, 13), so position, presence
            // and colour of a flower vary independently. Roughly half the tufts get one.
            if (hash01(i, 11) > 0.5f) {
                b.color(hash01(i, 13) > 0.5f ? l.accent : rgb(0xff8fb1))
                    .sphere({x + 0.15f, s.y * 0.5f + 0.1f, z}, 0.055f, 4, 6);
                b.color(rgb(0x4c9a2a)).cylinder({x + 0.15f, s.y * 0.5f + 0.04f, z}, 0.012f, 0.09f, 4);
            }
        }
    }
    if (id == Id::Crystal) {
        // One crystal per full 2.5 of width, set behind the centre line and turned 30 degrees
        // further each time.
        int n = static_cast<int>(s.x / 2.5f);
        for (int i = 0; i < n; ++i) {
            float x = -s.x * 0.5f + (i + 0.5f) * s.x / n;
            b.color(l.accent)
                .pushTRS({x, s.y * 0.5f - 0.02f, -s.z * 0.2f}, {0, 30.0f * i, 12}, {1, 1, 1})
                .cone({0, 0, 0}, 0.07f, 0.3f, 5)
                .pop();
        }
    }
    return cache().keep(key, b.build());
}

std::shared_ptr<Mesh> WorldTheme::platform(Id id, const glm::vec3& s) {
    const MeshCache::Key key{1, static_cast<int>(id), mm(s.x), mm(s.y), mm(s.z), 0};
    if (auto kept = cache().find(key)) return kept;
    const Look& l = look(id);
    MeshBuilder b;
    // The lower slab spans −0.5 to 0.2 of the height and the upper one 0 to 0.5, so they overlap
    // and leave no seam.
    b.color(l.side2).roundedBox({0, -s.y * 0.15f, 0}, {s.x * 0.96f, s.y * 0.7f, s.z * 0.9f},
                                std::min(0.1f, s.y * 0.3f), 2);
    b.color(l.top).roundedBox({0, s.y * 0.25f, 0}, {s.x, s.y * 0.5f, s.z}, std::min(0.1f, s.y * 0.24f), 3);
    // Little studs on the front mark it as a platform (readable against the ground).
    int n = std::max(1, static_cast<int>(s.x / 0.6f));
    for (int i = 0; i < n; ++i)
        b.color(l.accent).sphere({-s.x * 0.5f + (i + 0.5f) * s.x / n, -s.y * 0.1f, s.z * 0.45f}, 0.05f, 6, 8);
    return cache().keep(key, b.build());
}

std::shared_ptr<Mesh> WorldTheme::crate(Id id, float size) {
    const MeshCache::Key key{2, static_cast<int>(id), mm(size), 0, 0, 0};
    if (auto kept = cache().find(key)) return kept;
    MeshBuilder b;
    const glm::vec4 wood = id == Id::Crystal ? rgb(0x8fb3d9) : rgb(0xc98a4b),
                    dark = id == Id::Crystal ? rgb(0x5b7fa8) : rgb(0x8a5a2b);
    b.color(wood).roundedBox({0, 0, 0}, glm::vec3(size * 0.92f), size * 0.08f, 1);
    const float h = size * 0.5f;
    // For size 1 the beams reach 0.43 + 0.08 = 0.51 from the centre and the wooden core 0.46, so
    // the frame stands out from the panels.
    for (float y : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.color(dark).roundedBox({0, y * h * 0.86f, z * h * 0.86f}, {size, size * 0.16f, size * 0.16f},
                                     size * 0.05f, 1);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            b.roundedBox({x * h * 0.86f, 0, z * h * 0.86f}, {size * 0.16f, size, size * 0.16f}, size * 0.05f,
                         1);
    // The diagonal brace ends at 0.495 of the size in front: proud of the panel, behind the
    // frame's face.
    b.pushTRS({0, 0, h * 0.93f}, {0, 0, 45}).box({0, 0, 0}, {size * 1.15f, size * 0.13f, size * 0.06f}).pop();
    return cache().keep(key, b.build());
}

std::shared_ptr<Mesh> WorldTheme::prop(Id id, float height, int variant) {
    const MeshCache::Key key{3, static_cast<int>(id), mm(height), variant, 0, 0};
    if (auto kept = cache().find(key)) return kept;
    const Look& l = look(id);
    MeshBuilder b;
    // Every length below is a multiple of k, so a prop keeps its proportions at any height.
    const float k = height;
    if (id == Id::Meadow) {
        b.color(rgb(0x8a5a3b)).cylinder({0, k * 0.2f, 0}, k * 0.06f, k * 0.4f, 10, k * 0.045f);
        // The variant picks the leaf colour by parity here and turns the crystal cluster below;
        // the cactus has the same shape for each variant.
        const glm::vec4 leaf = variant % 2 ? rgb(0x4fbf5a) : rgb(0x5ccf4e);
        b.color(leaf).sphere({0, k * 0.58f, 0}, k * 0.26f, 8, 12);
        b.color(leaf * glm::vec4(0.88f, 0.95f, 0.88f, 1))
            .sphere({k * 0.17f, k * 0.48f, k * 0.05f}, k * 0.18f, 6, 10);
        b.color(leaf * glm::vec4(1.05f, 1.05f, 1.0f, 1))
            .sphere({-k * 0.15f, k * 0.5f, -k * 0.05f}, k * 0.19f, 6, 10);
        b.color(leaf).sphere({0.03f * k, k * 0.76f, 0}, k * 0.17f, 6, 10);
    } else if (id == Id::Canyon) {
        const glm::vec4 g = rgb(0x4fa36a);
        b.color(g).capsule({0, k * 0.45f, 0}, k * 0.1f, k * 0.9f, 5, 12);
        b.pushTRS({k * 0.12f, k * 0.45f, 0}, {0, 0, -90})
            .capsule({0, k * 0.05f, 0}, k * 0.065f, k * 0.2f, 4, 10)
            .pop();
        b.capsule({k * 0.2f, k * 0.58f, 0}, k * 0.065f, k * 0.28f, 4, 10);
        b.pushTRS({-k * 0.1f, k * 0.32f, 0}, {0, 0, 90})
            .capsule({0, k * 0.04f, 0}, k * 0.06f, k * 0.16f, 4, 10)
            .pop();
        b.capsule({-k * 0.17f, k * 0.42f, 0}, k * 0.06f, k * 0.22f, 4, 10);
        b.color(rgb(0xff7aa2)).sphere({0, k * 0.92f, 0}, k * 0.05f, 6, 8);
    } else {
        for (int i = 0; i < 4; ++i) {
            // The first crystal is upright and full height. The others lean 28, 34 and 40 degrees
            // at 0.48, 0.41 and 0.34 of it, spread by 95-degree turns.
            float a = i * 95.0f + variant * 40.0f, tilt = i == 0 ? 0.0f : 22.0f + 6.0f * i;
            float hh = k * (i == 0 ? 1.0f : 0.55f - 0.07f * i);
            b.color(i % 2 ? l.accent : rgb(0xb48cff))
                .pushTRS({0, 0, 0}, {0, a, tilt})
                .pushTRS({0, 0, 0}, {0, 0, 0}, {1, 1, 0.8f})
                .cylinder({0, hh * 0.35f, 0}, k * 0.09f, hh * 0.7f, 6, k * 0.08f)
                .cone({0, hh * 0.7f, 0}, k * 0.08f, hh * 0.3f, 6)
                .pop()
                .pop();
        }
    }
    return cache().keep(key, b.build());
}

std::shared_ptr<Mesh> WorldTheme::cloud(float w) {
    // The theme's place in the key is 0 because all themes share the same white cloud.
    const MeshCache::Key key{4, 0, mm(w), 0, 0, 0};
    if (auto kept = cache().find(key)) return kept;
    MeshBuilder b;
    b.color(rgb(0xffffff)).pushTRS({0, 0, 0}, {0, 0, 0}, {1, 0.8f, 0.6f});
    // The outer puffs reach 0.43 of w to each side; the squashing set above applies to all four
    // until the pop.
    b.sphere({0, 0, 0}, w * 0.25f, 8, 12)
        .sphere({-w * 0.25f, -w * 0.05f, 0}, w * 0.18f, 6, 10)
        .sphere({w * 0.26f, -w * 0.06f, 0}, w * 0.17f, 6, 10);
    b.sphere({w * 0.1f, w * 0.12f, 0}, w * 0.16f, 6, 10);
    b.pop();
    return cache().keep(key, b.build());
}

std::shared_ptr<Mesh> WorldTheme::hill(Id id, float w, float h) {
    const MeshCache::Key key{5, static_cast<int>(id), mm(w), mm(h), 0, 0};
    if (auto kept = cache().find(key)) return kept;
    const Look& l = look(id);
    MeshBuilder b;
    // Mixing in a quarter of the horizon colour makes the hill look distant.
    glm::vec4 c = id == Id::Meadow ? rgb(0x7fd36a) : id == Id::Canyon ? rgb(0xe08a5a) : rgb(0x7f95e0);
    // The unit sphere becomes w wide and w/2 deep, rising h above the origin, with its lower half
    // below it.
    b.color(glm::mix(c, l.skyHorizon, 0.25f))
        .pushTRS({0, 0, 0}, {0, 0, 0}, {w * 0.5f, h, w * 0.25f})
        .sphere({0, 0, 0}, 1.0f, 8, 16)
        .pop();
    return cache().keep(key, b.build());
}

}  // namespace gameplay
