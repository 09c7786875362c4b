// SPDX-License-Identifier: MIT
#include "enemies/bosses/floor_tile_boss5.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/layers/layers.h"

namespace enemies {

using engine::rgb;

namespace {

// Builds a floor tile that can sink and the crystal spikes waiting beneath it. Build makes two
// separate kinematic bodies under the same parent: the slab, which carries the hidden warning
// cracks, and the spikes. It returns the slab alone, so a caller that moves the result leaves the
// spikes standing. Warn then finds the cracks by name among the slab's children and shows or hides
// them.
std::shared_ptr<engine::Mesh> slabMesh(float width) {
    engine::MeshBuilder b;
    b.color(rgb(0x34407e)).roundedBox({0, 0, 0}, {width - 0.06f, 1.0f, 1.6f}, 0.08f);
    // Facets of pale crystal on its top, so that the tiles read apart from the rock around them.
    b.color(rgb(0x7f93e0)).box({0, 0.47f, 0}, {width - 0.2f, 0.08f, 1.4f});
    b.outline(false);
    b.color(rgb(0x9fb4ff)).box({-width * 0.25f, 0.52f, 0.2f}, {0.3f, 0.02f, 0.3f});
    b.color(rgb(0x9fb4ff)).box({width * 0.2f, 0.52f, -0.25f}, {0.25f, 0.02f, 0.25f});
    return b.build();
}

std::shared_ptr<engine::Mesh> cracksMesh(float width) {
    engine::MeshBuilder b;
    b.outline(false);
    // Six cracks from -0.4 to +0.4 of the width, each turned a further 47 degrees so that they
    // look irregular. They lie at 0.54, just above the crystal facets, whose top is at 0.51.
    for (int i = 0; i < 6; ++i)
        b.color({1.0f, 0.22f, 0.12f, 1.0f})
            .pushTRS({-width * 0.4f + width * 0.16f * i, 0.54f, (i % 2 ? 0.2f : -0.2f)},
                     {0, i * 47.0f + 20.0f, 0})
            .box({0, 0, 0}, {0.6f, 0.03f, 0.12f})
            .pop();
    b.color({1.0f, 0.45f, 0.2f, 1.0f}).box({0, 0.53f, 0}, {width - 0.3f, 0.02f, 0.16f});
    // A red rim round its face, which the side view shows best.
    b.color({1.0f, 0.2f, 0.12f, 1.0f}).box({0, 0.3f, 0.81f}, {width - 0.1f, 0.35f, 0.02f});
    return b.build();
}

std::shared_ptr<engine::Mesh> spikesMesh(float width) {
    engine::MeshBuilder b;
    const float h = FloorTileBoss5::kSpikeTop - FloorTileBoss5::kSpikeBottom;
    // Rounded down, then spread evenly: a width of 4 gives 8 steps of 0.5, the first at x -1.75. A
    // width under 0.45 gives no cones at all.
    const int n = static_cast<int>(width / 0.45f);
    for (int i = 0; i < n; ++i) {
        const float x = -width * 0.5f + (i + 0.5f) * width / static_cast<float>(n);
        b.color(i % 2 ? rgb(0xff5a8a) : rgb(0xc86bff)).cone({x, 0, 0.15f}, 0.24f, i % 2 ? h : h * 0.9f, 6);
        b.color(rgb(0x8a4cd0)).cone({x + 0.1f, 0, -0.3f}, 0.18f, h * 0.8f, 5);
    }
    return b.build();
}

}  // namespace

engine::Object& FloorTileBoss5::Build(engine::Scene& scene, engine::Object& parent, const char* name,
                                      const glm::vec3& at, float width) {
    engine::Object& tile = scene.createObject(name, &parent);
    tile.transform().setPosition(at);
    tile.setLayer(gameplay::Layers::Ground);
    engine::RigidBody::Settings body;
    // Kinematic and free of gravity, so the bodies move only when code moves them. The spikes'
    // body below uses the same settings.
    body.kinematic = true;
    body.useGravity = false;
    tile.addComponent<engine::RigidBody>(body);
    // A hair narrower than drawn: it slides past its neighbours and the hole's walls.
    tile.addComponent<engine::BoxCollider>(glm::vec3(width - 0.04f, kThickness, 1.0f));
    engine::ModelParts::part(scene, tile, "Slab", {0, 0, 0}, slabMesh(width),
                             engine::ModelParts::character());
    // Warn looks for exactly this name among the tile's direct children, so renaming or nesting
    // the object would leave the cracks hidden.
    engine::Object& warn = scene.createObject("waring", &tile);
    engine::Object& cracks = engine::ModelParts::part(scene, warn, "Cracks", {0, 0, 0}, cracksMesh(width),
                                                      engine::ModelParts::glowing({3.4f, 0.7f, 0.35f}));
    cracks.getComponent<engine::MeshRenderer>()->castShadows = false;
    warn.setActive(false);

    // A child of `parent`, not of the tile, otherwise the spikes would sink along with the slab
    // and never come through it.
    engine::Object& spikes = scene.createObject(std::string(name) + "Spikes", &parent);
    // For a tile at y 0 the base is at -2.5 and the tips reach -0.1, while the slab's top is at
    // 0.5: 0.6 of cover at rest.
    spikes.transform().setPosition({at.x, at.y + kSpikeBottom, at.z});
    spikes.setTag("Spike");
    spikes.setLayer(gameplay::Layers::EnemyBullet);
    spikes.addComponent<engine::RigidBody>(body);
    // Starts at the spikes' base: 2.4 high, with its centre 1.2 up. It is 0.3 narrower than the
    // tile, which leaves a margin of 0.15 at either side.
    spikes.addComponent<engine::BoxCollider>(glm::vec3(width - 0.3f, kSpikeTop - kSpikeBottom, 1.0f))
        .setCenter({0, (kSpikeTop - kSpikeBottom) * 0.5f, 0});
    engine::ModelParts::part(scene, spikes, "Shards", {0, 0, 0}, spikesMesh(width),
                             engine::ModelParts::glowing({0.9f, 0.3f, 0.7f}));
    return tile;
}

// A null tile is ignored, so callers needn't check.
void FloorTileBoss5::Warn(engine::Object* tile, bool on) {
    if (!tile) return;
    for (engine::Transform* ch : tile->transform().children())
        if (ch->object().name() == "waring") ch->object().setActive(on);
}

}  // namespace enemies
