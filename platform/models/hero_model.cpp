// SPDX-License-Identifier: MIT
#include "platform/models/hero_model.h"

#include <array>
#include <map>
#include <memory>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/models/mesh_builder.h"
#include "platform/models/model_parts.h"
#include "platform/render/color.h"

namespace engine {

namespace {

// Models a hero from rounded primitives and assembles it as a small tree of scene objects.
// makeMeshes shapes four meshes in one skin's colours with a single MeshBuilder; build keeps them
// in a cache by skin number and hangs six parts from them under a "Model" object. Left and right
// limbs use the same mesh, so each shape is laid out around its own pivot, and the part's position
// and tilt make the side.
struct HeroMeshes {
    std::shared_ptr<Mesh> body, head, arm, leg;
};

const glm::vec4 kEye = rgb(0x2a2233), kWhite = rgb(0xffffff), kCheek = rgb(0xff8fa3);

HeroMeshes makeMeshes(const HeroModel::Palette& p) {
    HeroMeshes m;
    MeshBuilder b;
    // Body (pivot at the hips): a rounded tunic, a belt and a scarf whose tail flies back.
    b.color(p.tunic).roundedBox({0, 0.13f, 0}, {0.34f, 0.3f, 0.26f}, 0.11f, 2);
    // The belt is the tunic's colour at 85 percent, with alpha left at 1. Its 0.36 by 0.28 is a
    // little more than the tunic's 0.34 by 0.26, so it stands out from the cloth.
    b.outline(false).color(p.tunic * glm::vec4(0.85f, 0.85f, 0.85f, 1)).roundedBox({0, 0.005f, 0}, {0.36f, 0.07f, 0.28f}, 0.035f, 1);
    b.color(p.pants).roundedBox({0, 0.035f, 0}, {0.35f, 0.05f, 0.27f}, 0.025f, 1);
    b.outline(true).color(p.scarf).pushTRS({0, 0.28f, 0}, {0, 0, 0}, {1, 0.45f, 1}).cylinder({0, 0, 0}, 0.15f, 0.16f, 14, 0.13f).pop();
    b.pushTRS({0.0f, 0.27f, -0.15f}, {-60, 0, 0}).capsule({0, -0.06f, 0}, 0.045f, 0.17f, 3, 8).pop();
    b.pushTRS({0.05f, 0.25f, -0.17f}, {-50, 0, -25}).capsule({0, -0.05f, 0}, 0.04f, 0.13f, 3, 8).pop();
    m.body = b.build();

    // Head (pivot at the neck): a big round face, hair over the top and back, a tuft, eyes with
    // a glint, rosy cheeks.
    b.color(p.skin).sphere({0, 0.2f, 0}, 0.215f, 11, 18);
    b.color(p.hair).pushTRS({0, 0.26f, -0.035f}, {-12, 0, 0}, {1.03f, 0.86f, 1.0f}).sphere({0, 0, 0}, 0.215f, 9, 18).pop();
    b.pushTRS({0.0f, 0.42f, -0.02f}, {-25, 0, 18}).cone({0, -0.03f, 0}, 0.06f, 0.12f, 8).pop();
    b.pushTRS({-0.07f, 0.41f, 0.06f}, {20, 0, 30}).cone({0, -0.03f, 0}, 0.05f, 0.1f, 8).pop();
    b.outline(false);
    // s mirrors each feature across the middle of the face: the eyes sit at x = -0.075 and 0.075,
    // turned 20 degrees outwards to follow the curve of the head.
    for (float s : {-1.0f, 1.0f}) {
        // The sphere has radius 1, so the scale is directly the half-size of the eye: 0.034 wide,
        // 0.056 high, 0.02 deep.
        b.color(kEye).pushTRS({s * 0.075f, 0.19f, 0.192f}, {0, s * 20.0f, 0}, {0.034f, 0.056f, 0.02f}).sphere({0, 0, 0}, 1.0f, 6, 8).pop();
        // The 0.012 is not multiplied by s, so the glint lies on the same side of both eyes (x =
        // -0.063 and 0.087), as if from one light.
        b.color(kWhite).pushTRS({s * 0.075f + 0.012f, 0.21f, 0.209f}, {0, s * 20.0f, 0}, {0.012f, 0.014f, 0.006f}).sphere({0, 0, 0}, 1.0f, 3, 5).pop();
        b.color(kCheek).pushTRS({s * 0.13f, 0.13f, 0.165f}, {0, s * 38.0f, 0}, {0.04f, 0.022f, 0.01f}).sphere({0, 0, 0}, 1.0f, 4, 8).pop();
    }
    b.color(rgb(0xc0504d)).pushTRS({0, 0.12f, 0.205f}, {0, 0, 0}, {0.03f, 0.014f, 0.01f}).sphere({0, 0, 0}, 1.0f, 4, 6).pop();
    // The outline goes back on before the same builder moves on to the arm and the leg.
    b.outline(true);
    m.head = b.build();

    // Arm (pivot at the shoulder), hanging down, with a round hand.
    b.color(p.tunic).capsule({0, -0.07f, 0}, 0.058f, 0.17f, 3, 10);
    b.color(p.skin).sphere({0, -0.19f, 0}, 0.065f, 6, 10);
    m.arm = b.build();

    // Leg (pivot at the hip) with a chunky shoe.
    b.color(p.pants).capsule({0, -0.09f, 0}, 0.07f, 0.2f, 3, 10);
    // The shoe reaches down to -0.21 - 0.0425 = -0.2525. With the hip at 0.25, the sole is level
    // with the model's origin.
    b.color(p.shoes).roundedBox({0, -0.21f, 0.025f}, {0.13f, 0.085f, 0.19f}, 0.04f, 1);
    m.leg = b.build();
    return m;
}

}  // namespace

const HeroModel::Palette& HeroModel::palette(int skin) {
    // Each row is in the order of Palette's fields: tunic, scarf, hair, pants, shoes, skin.
    // Reordering the fields would silently swap colours.
    static const std::array<Palette, kSkinCount> palettes = {{
        {rgb(0xf26b3a), rgb(0xffd23f), rgb(0x6b3e26), rgb(0x3b4a6b), rgb(0x5a3a2a), rgb(0xf5c09a)},
        {rgb(0x3a8df2), rgb(0xfff3e0), rgb(0x2b2b3a), rgb(0x27406b), rgb(0x3a2f2a), rgb(0xf5c7a1)},
        {rgb(0x4cc36b), rgb(0xff7f50), rgb(0xd9a441), rgb(0x2f5d3a), rgb(0x6b4a2a), rgb(0xffe0c4)},
        {rgb(0xb061e0), rgb(0x7ee8fa), rgb(0xf0f0ff), rgb(0x4a2e6b), rgb(0x2e2440), rgb(0xffd7c2)},
        {rgb(0xffc93c), rgb(0xe84a5f), rgb(0x8a4b2a), rgb(0x6b4a1f), rgb(0x3f2a1a), rgb(0xe8b48f)},
        {rgb(0xff7fb5), rgb(0xffffff), rgb(0xff5e8a), rgb(0x8a3a66), rgb(0x5a2a44), rgb(0xffe3d3)},
        {rgb(0x2ec4b6), rgb(0xff9f1c), rgb(0x1b3a4b), rgb(0x1f5f5b), rgb(0x2a2a2a), rgb(0xc98d6b)},
        {rgb(0x40434e), rgb(0xe63946), rgb(0xf1faee), rgb(0x22242c), rgb(0x111217), rgb(0xffdcc0)},
    }};
    // % keeps the sign of a negative number, hence the added kSkinCount: -1 becomes -1 + 8 = 7,
    // and 8 becomes 0.
    return palettes[static_cast<std::size_t>(((skin % kSkinCount) + kSkinCount) % kSkinCount)];
}

Object& HeroModel::build(Scene& scene, Object& parent, int skin, float feetY) {
    // The cache lasts until the program ends and keeps its meshes alive, even with no hero in the
    // scene.
    static std::map<int, HeroMeshes> cache;
    // Wrapping before the lookup lets skins -1 and 7 share one entry.
    const int key = ((skin % kSkinCount) + kSkinCount) % kSkinCount;
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, makeMeshes(palette(key))).first;
    const HeroMeshes& m = it->second;

    // The model's origin is at its feet, where the animator's clips expect it.
    Object& model = scene.createObject("Model", &parent);
    model.transform().setLocalPosition({0, feetY, 0});
    // The face is modelled towards +z; the 42 degree turn swings it part of the way to +x.
    model.transform().setLocalEulerAngles({0, 42, 0});
    const auto& ink = ModelParts::character();
    ModelParts::part(scene, model, "LegL", {-0.085f, 0.25f, 0}, m.leg, ink);
    ModelParts::part(scene, model, "LegR", {0.085f, 0.25f, 0}, m.leg, ink);
    ModelParts::part(scene, model, "Body", {0, 0.25f, 0}, m.body, ink);
    ModelParts::part(scene, model, "Head", {0, 0.57f, 0}, m.head, ink);
    // The opposite tilts of 8 degrees move both hands away from the body.
    ModelParts::part(scene, model, "ArmL", {-0.2f, 0.5f, 0}, m.arm, ink).transform().setLocalEulerAngles({0, 0, -8});
    ModelParts::part(scene, model, "ArmR", {0.2f, 0.5f, 0}, m.arm, ink).transform().setLocalEulerAngles({0, 0, 8});
    return model;
}

}  // namespace engine
