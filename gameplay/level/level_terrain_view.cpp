// SPDX-License-Identifier: MIT
#include "gameplay/level/level_terrain_view.h"

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/level/level_terrain.h"
#include "gameplay/models/world_theme.h"

namespace gameplay {

using gameplay::WorldTheme;

namespace {
// Creates the visible terrain from the data LevelTerrain holds, without touching colliders. On
// creation it picks a theme by name, with meadow for names it doesn't know, and hangs its parts
// under one "TerrainView" child. Solids and one-way strips are drawn from the merged boxes, slopes
// and decorations from the single tiles. LevelTerrain must be on the object and filled beforehand,
// because it is read only once.
WorldTheme::Id themeOf(const std::string& name) {
    if (name == "canyon") return WorldTheme::Id::Canyon;
    if (name == "crystal") return WorldTheme::Id::Crystal;
    return WorldTheme::Id::Meadow;
}
}  // namespace

void LevelTerrainView::onCreate() {
    auto* terrain = object().getComponent<LevelTerrain>();
    if (!terrain) return;
    engine::Scene& scene = object().scene();
    const WorldTheme::Id theme = themeOf(terrain->theme);
    engine::Object& root = scene.createObject("TerrainView", &object());
    // Centres the blocks so that their near face lies at `front`: with 0.6 and a depth of 3, z is
    // -0.9 and they reach back to -2.4.
    const float z = front - depth * 0.5f;
    for (const auto& b : terrain->solids) {
        glm::vec3 centre(b.min + b.size * 0.5f, z);
        engine::ModelParts::part(scene, root, "Block", centre, WorldTheme::block(theme, {b.size, depth}));
    }
    for (const auto& b : terrain->oneWays) {
        // The same 0.85 and 0.3 as the one-way colliders, so the plank's top matches the surface
        // the hero stands on; change them together.
        glm::vec3 centre(b.min.x + b.size.x * 0.5f, b.min.y + 0.85f, 0.0f);
        engine::ModelParts::part(scene, root, "Plank", centre,
                                 WorldTheme::platform(theme, {b.size.x, 0.3f, 1.6f}));
    }
    for (const auto& blk : terrain->blocks) {
        const glm::vec2 c(blk.cell);
        if (blk.kind == LevelTerrain::Kind::SlopeUp || blk.kind == LevelTerrain::Kind::SlopeDown) {
            // A block turned 45° and sunk so that its top face is the slope's surface.
            const bool up = blk.kind == LevelTerrain::Kind::SlopeUp;
            engine::Object& w =
                engine::ModelParts::part(scene, root, "Slope", glm::vec3(c.x + 0.5f, c.y + 0.5f, z),
                                         WorldTheme::block(theme, {1.3f, 0.3f, depth}));
            w.transform().setLocalPosition({c.x + 0.5f, c.y + 0.42f, z});
            w.transform().setLocalEulerAngles({0, 0, up ? 45.0f : -45.0f});
            // Fills the low corner under the slope, on the right when it goes up and on the left
            // when it goes down. It is slightly shallower and set back, so its front stays 0.07
            // behind the slope block's.
            engine::ModelParts::part(scene, root, "SlopeFill",
                                     glm::vec3(up ? c.x + 0.72f : c.x + 0.28f, c.y + 0.25f, z - 0.02f),
                                     WorldTheme::block(theme, {0.5f, 0.5f, depth - 0.1f}));
        } else if (blk.kind == LevelTerrain::Kind::Decoration) {
            // The tile id varies the props in a repeatable way: tile 5 gives 1.1 (5 % 3 is 2) and
            // variant 1 (5 % 2).
            engine::Object& prop =
                engine::ModelParts::part(scene, root, "Prop", glm::vec3(c.x + 0.5f, c.y, -0.6f),
                                         WorldTheme::prop(theme, 0.7f + 0.2f * (blk.tile % 3), blk.tile % 2));
            prop.getComponent<engine::MeshRenderer>()->castShadows = false;
        }
    }
}

}  // namespace gameplay
