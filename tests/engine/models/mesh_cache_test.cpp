// SPDX-License-Identifier: MIT
#include "engine/models/mesh_cache.h"

#include <gtest/gtest.h>

namespace {

using engine::Mesh;
using engine::MeshCache;

// Checks a mesh cache that evicts by bytes, oldest use first, yet can still find an evicted mesh
// while somebody else holds it. Every test fills a cache through keep, with keys that differ in
// one number and meshes sized by vertex count, and then asks find what is left. A pointer held by
// the test plays the part of a mesh that is still drawn.
std::shared_ptr<Mesh> meshOf(int vertices) {
    auto m = std::make_shared<Mesh>();
    m->vertices.resize(static_cast<std::size_t>(vertices));
    return m;
}

MeshCache::Key key(int n) {
    return {0, n, 0, 0, 0, 0};
}

const std::size_t kMesh = MeshCache::bytesOf(*meshOf(100));

TEST(MeshCache, KeepsTheMostRecentlyUsedWithinItsBudget) {
    MeshCache cache(3 * kMesh);
    for (int i = 0; i < 3; ++i) cache.keep(key(i), meshOf(100));
    auto first = cache.find(key(0));  // now the most recent; 1 is the oldest
    ASSERT_NE(first, nullptr);
    first.reset();
    cache.keep(key(3), meshOf(100));
    EXPECT_EQ(cache.find(key(1)), nullptr);
    for (int i : {0, 2, 3}) EXPECT_NE(cache.find(key(i)), nullptr) << i;
    EXPECT_LE(cache.keptBytes(), 3 * kMesh);
}

TEST(MeshCache, FindsAMeshThatIsStillDrawnPastTheBudget) {
    MeshCache cache(2 * kMesh);
    auto drawn = cache.keep(key(0), meshOf(100));
    for (int i = 1; i < 5; ++i) cache.keep(key(i), meshOf(100));
    EXPECT_EQ(cache.find(key(0)), drawn);  // shared, not built twice
    // The lookup may have made key 0 recent again, so four more meshes push it out of the two-mesh
    // budget before its last outside reference goes.
    for (int i = 5; i < 9; ++i) cache.keep(key(i), meshOf(100));
    drawn.reset();
    EXPECT_EQ(cache.find(key(0)), nullptr);
}

TEST(MeshCache, StaysBoundedOverEndlesslyNewKeys) {
    // A long session: every level asks for sizes of its own, and some meshes stay drawn a while.
    MeshCache cache(4 * kMesh);
    std::vector<std::pair<int, std::shared_ptr<Mesh>>> drawn;
    for (int i = 0; i < 20000; ++i) {
        auto m = cache.keep(key(i), meshOf(100));
        // One key in seven is held, at most 16 at a time, so a mesh stays drawn for 112 further
        // keys.
        if (i % 7 == 0) drawn.emplace_back(i, m);
        if (drawn.size() > 16) drawn.erase(drawn.begin());
    }
    EXPECT_LE(cache.keptBytes(), 4 * kMesh);
    EXPECT_LT(cache.entries(), 600u);
    for (const auto& [k, m] : drawn) EXPECT_EQ(cache.find(key(k)), m) << k;
}

TEST(MeshCache, AMeshOverTheWholeBudgetIsStillKeptUntilTheNext) {
    MeshCache cache(kMesh);
    cache.keep(key(0), meshOf(1000));
    EXPECT_NE(cache.find(key(0)), nullptr);
    cache.keep(key(1), meshOf(10));
    EXPECT_EQ(cache.find(key(0)), nullptr);
    EXPECT_NE(cache.find(key(1)), nullptr);
}

}  // namespace
