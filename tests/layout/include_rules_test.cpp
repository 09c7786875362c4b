// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "tests/layout/include_graph.h"

namespace {

using layout::Include;
using layout::IncludeGraph;

// Checks the include rules on the real tree under SQ_SOURCE_DIR, where each reported line becomes
// its own test failure, and on small lists of includes whose reports are known. The listed paths
// need not exist, because that constructor opens no files.
TEST(IncludeRules, TheSourceTreeKeepsTheLayerOrder) {
    const IncludeGraph graph(SQ_SOURCE_DIR);
    for (const std::string& v : graph.layerViolations()) ADD_FAILURE() << v;
}

TEST(IncludeRules, NoModulesIncludeEachOtherInACircle) {
    const IncludeGraph graph(SQ_SOURCE_DIR);
    for (const std::string& c : graph.cycles()) ADD_FAILURE() << c;
}

TEST(IncludeRules, AnUpwardIncludeIsNamedWithItsFileLineAndRule) {
    const IncludeGraph graph(std::vector<Include>{
        {"toolkit/ui_anim/button_scaler.cpp", 8, "services/haptics/vibration_manager.h"},
        {"engine/core/engine.cpp", 3, "adapters/net/http_client.h"},
        {"services/sdk/sdk.cpp", 4, "engine/core/engine.h"},        // downward: fine
        {"gameplay/player/player.cpp", 9, "enemies/base/enemy.h"},  // the same layer: fine
        {"app/main.cpp", 2, "gameplay/level/level.h"},
    });
    // Two of the five go up: toolkit (2) to services (4), and engine (0) to adapters (1). The
    // last, app (6) to gameplay (5), goes down.
    const auto v = graph.layerViolations();
    ASSERT_EQ(v.size(), 2u);
    // Reports keep the order of the given includes, so the toolkit one comes first.
    EXPECT_EQ(v[0],
              "toolkit/ui_anim/button_scaler.cpp:8: includes services/haptics/vibration_manager.h: the "
              "toolkit layer "
              "may include only its own layer and those below it, not services");
    EXPECT_NE(v[1].find("engine/core/engine.cpp:3: includes adapters/net/http_client.h"), std::string::npos);
}

TEST(IncludeRules, ACircleOfModulesIsFoundThroughAThirdModule) {
    // The edges run level to level_flow to player and back to level, with no pair including each
    // other directly. Spirit points into the circle, but nothing leads back to it.
    const IncludeGraph graph(std::vector<Include>{
        {"gameplay/level/start_point.cpp", 5, "gameplay/level_flow/level_manager.h"},
        {"gameplay/level_flow/level_manager.cpp", 6, "gameplay/player/player.h"},
        {"gameplay/player/player.cpp", 7, "gameplay/level/map_shape.h"},
        {"gameplay/player/skin.cpp", 2, "gameplay/player/player.h"},  // within a module: no edge
        {"gameplay/spirit/spirits.cpp", 3, "gameplay/level/map_shape.h"},
    });
    const auto c = graph.cycles();
    ASSERT_EQ(c.size(), 1u);
    // The names come sorted, and the bracket right after player shows that no further module
    // follows.
    EXPECT_NE(c[0].find("gameplay/level gameplay/level_flow gameplay/player ("), std::string::npos) << c[0];
    EXPECT_NE(c[0].find("gameplay/player/player.cpp:7 includes gameplay/level/map_shape.h"),
              std::string::npos)
        << c[0];
    EXPECT_EQ(c[0].find("spirit"), std::string::npos) << "a module outside the circle is not part of it";
}

TEST(IncludeRules, ModulesAreALayerFoldersSubfolderOrTheFolderItself) {
    EXPECT_EQ(IncludeGraph::moduleOf("gameplay/player/player.h"), "gameplay/player");
    // Folders below the second level, such as gl, do not make modules of their own.
    EXPECT_EQ(IncludeGraph::moduleOf("engine/render/gl/gl_renderer.cpp"), "engine/render");
    EXPECT_EQ(IncludeGraph::moduleOf("app/main.cpp"), "app");
    EXPECT_EQ(IncludeGraph::moduleOf("tests/engine/core/routine_test.cpp"), "");
}

}  // namespace
