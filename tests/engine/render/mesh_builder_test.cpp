// SPDX-License-Identifier: MIT
#include "engine/models/mesh_builder.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "gameplay/models/world_theme.h"

using engine::Mesh;
using engine::MeshBuilder;

namespace {

// Every triangle of a convex shape must face away from its centre (so back-face culling keeps
// it), and every normal must be unit length and point outwards too.
void expectOutward(const Mesh& m, const glm::vec3& centre, const char* what) {
    // An empty mesh would pass both loops below without one check. The assertion leaves only this
    // function, so the caller goes on with its next shape.
    ASSERT_FALSE(m.indices.empty()) << what;
    int wrong = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const auto &a = m.vertices[m.indices[i]], &b = m.vertices[m.indices[i + 1]],
                   &c = m.vertices[m.indices[i + 2]];
        // The cross product of two edges points to the side from which the corners run
        // counter-clockwise, and its length is twice the triangle's area, so a collapsed triangle
        // gives almost zero.
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) < 1e-9f) continue;  // the poles of a sphere
        // The mean of the corners minus the centre points outwards only if the shape is convex and
        // the centre lies inside it. Counting the failures gives one message for a shape instead
        // of one for each triangle.
        if (glm::dot(n, (a.position + b.position + c.position) / 3.0f - centre) <= 0.0f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what << ": triangles wound inwards";
    for (const auto& v : m.vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << what;
        // A vertex at the centre has no outward direction to compare with. For the others, a
        // normal at right angles to that direction gives 0, which rounding may push slightly
        // below.
        if (glm::length(v.position - centre) > 1e-4f) {
            EXPECT_GE(glm::dot(v.normal, v.position - centre), -1e-4f) << what;
        }
    }
}

}  // namespace

TEST(MeshBuilder, PrimitivesAreClosedOutwardShapesOfTheAskedSize) {
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> add;
        glm::vec3 centre, min, max;
    };
    // Boxes take their centre and full size: the rounded box at x = 1 with width 2 spans 0 to 2,
    // and its rounding stays within that size.
    const Case cases[] = {
        {"rounded box",
         [](MeshBuilder& b) {
             b.roundedBox({1, 2, 3}, {2, 1, 0.5f}, 0.2f, 3);
         },
         {1, 2, 3},
         {0, 1.5f, 2.75f},
         {2, 2.5f, 3.25f}},
        {"sharp box",
         [](MeshBuilder& b) {
             b.box({0, 0, 0}, {1, 1, 1});
         },
         {0, 0, 0},
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
        {"sphere",
         [](MeshBuilder& b) {
             b.sphere({0, 1, 0}, 0.5f);
         },
         {0, 1, 0},
         {-0.5f, 0.5f, -0.5f},
         {0.5f, 1.5f, 0.5f}},
        {"capsule",
         [](MeshBuilder& b) {
             // The last number is the full height with both caps, so y runs from -0.5 to 0.5 and
             // not 0.25 further each way.
             b.capsule({0, 0, 0}, 0.25f, 1.0f);
         },
         {0, 0, 0},
         {-0.25f, -0.5f, -0.25f},
         {0.25f, 0.5f, 0.25f}},
        {"cylinder",
         [](MeshBuilder& b) {
             b.cylinder({0, 0, 0}, 0.5f, 2.0f);
         },
         {0, 0, 0},
         {-0.5f, -1, -0.5f},
         {0.5f, 1, 0.5f}},
        {"cone",
         [](MeshBuilder& b) {
             // The given point is the middle of the base, with the tip 1 above it. The centre for
             // the outward check is therefore raised to y = 0.3, inside the cone.
             b.cone({0, 0, 0}, 0.5f, 1.0f);
         },
         {0, 0.3f, 0},
         {-0.5f, 0, -0.5f},
         {0.5f, 1, 0.5f}},
        {"mirrored box",
         [](MeshBuilder& b) {
             // A scale of -1 on one axis reverses the winding of every triangle. The builder has
             // to turn them back, or the outward check fails.
             b.pushTRS({0, 0, 0}, {0, 0, 0}, {-1, 1, 1}).box({0, 0, 0}, {1, 1, 1}).pop();
         },
         {0, 0, 0},
         {-0.5f, -0.5f, -0.5f},
         {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.add(b);
        auto m = b.build();
        expectOutward(*m, c.centre, c.name);
        for (int i = 0; i < 3; ++i) {
            // Curved sides are made of flat pieces, which may fall a little short of the exact
            // extent.
            EXPECT_NEAR(m->bounds().min[i], c.min[i], 0.02f) << c.name;
            EXPECT_NEAR(m->bounds().max[i], c.max[i], 0.02f) << c.name;
        }
    }
}

TEST(MeshBuilder, PlacementColourAndReuse) {
    MeshBuilder b;
    // The roll turns the box's length of 2 upright, so y reaches 1, and its height of 1 becomes
    // its width, so x reaches 5 + 0.5. The pop must come before the sphere, which belongs at the
    // origin.
    b.color({1, 0, 0, 1}).pushTRS({5, 0, 0}, {0, 0, 90}).box({0, 0, 0}, {2, 1, 1}).pop();
    b.color({0, 0, 1, 1}).outline(false).sphere({0, 0, 0}, 0.5f, 4, 6);
    auto m = b.build();
    // Shapes are stored in the order they were added, so the first vertex belongs to the box and
    // the last to the sphere.
    EXPECT_EQ(m->vertices.front().outline, 1.0f);
    EXPECT_EQ(m->vertices.back().outline, 0.0f) << "details inside a shape get no ink line";
    EXPECT_NEAR(m->bounds().max.y, 1.0f, 1e-4f) << "the 2-long box stands upright after a 90° roll";
    EXPECT_NEAR(m->bounds().max.x, 5.5f, 1e-4f);
    EXPECT_EQ(m->vertices.front().color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m->vertices.back().color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(b.vertexCount(), 0u) << "the builder starts over";
    // The same builder had outline(false) set before its first build, so this shows that build
    // also resets the drawing state.
    EXPECT_EQ(b.box({0, 0, 0}, {1, 1, 1}).build()->vertices.front().outline, 1.0f)
        << "with outlines on again";
    EXPECT_NE(b.build()->id(), m->id());
}

TEST(WorldTheme, LevelsMapToThemesAndBlocksAreShared) {
    // Each theme covers twenty levels, and the checks sit on both sides of each change: 20 and 21,
    // then 40 and 41.
    EXPECT_EQ(gameplay::WorldTheme::forLevel(1), gameplay::WorldTheme::Id::Meadow);
    EXPECT_EQ(gameplay::WorldTheme::forLevel(20), gameplay::WorldTheme::Id::Meadow);
    EXPECT_EQ(gameplay::WorldTheme::forLevel(21), gameplay::WorldTheme::Id::Canyon);
    EXPECT_EQ(gameplay::WorldTheme::forLevel(40), gameplay::WorldTheme::Id::Canyon);
    EXPECT_EQ(gameplay::WorldTheme::forLevel(41), gameplay::WorldTheme::Id::Crystal);
    EXPECT_EQ(gameplay::WorldTheme::forLevel(60), gameplay::WorldTheme::Id::Crystal);
    using gameplay::WorldTheme;
    for (auto id : {WorldTheme::Id::Meadow, WorldTheme::Id::Canyon, WorldTheme::Id::Crystal}) {
        auto a = WorldTheme::block(id, {2, 1, 2}), b = WorldTheme::block(id, {2, 1, 2});
        // Compares pointers: the same theme and size must return the same mesh. A change made to
        // one block's mesh would therefore show on every block that uses it.
        EXPECT_EQ(a, b);
        EXPECT_NEAR(a->bounds().max.y, 0.5f, 0.2f);
        EXPECT_NEAR(a->bounds().min.y, -0.5f, 0.05f);
        EXPECT_NE(WorldTheme::block(id, {3, 1, 2}), a);
    }
}
