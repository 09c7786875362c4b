// SPDX-License-Identifier: MIT
#include "enemies/common/bee_model.h"

#include <cmath>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/render/color.h"

namespace enemies {

using engine::rgb;

namespace {

// Generates the bee's geometry in code, together with the looping clip that moves it. build()
// hangs one body mesh and two copies of one wing mesh under a "Model" object, and the tracks in
// animator() address those parts by path, so names and paths have to change together. Meshes and
// controller are function statics, made on first use and then shared by later bees.
constexpr float kAbdomenX = 0.1f;   // abdomen centre
constexpr float kAbdomenA = 0.3f;   // half length
constexpr float kAbdomenR = 0.22f;  // radius across

std::shared_ptr<engine::Mesh> bodyMesh() {
    engine::MeshBuilder b;
    b.color(rgb(0xffc21a))
        .pushTRS({kAbdomenX, 0, 0}, {0, 0, 0}, {kAbdomenA, kAbdomenR, kAbdomenR})
        .sphere({0, 0, 0}, 1.0f, 12, 20)
        .pop();
    // Black bands hug the abdomen: rings as wide as the ellipsoid where they sit.
    for (float dx : {-0.06f, 0.08f, 0.2f}) {
        // This is the ellipsoid's cross-section at dx, widened by 4 % so that the band stands out
        // of the surface. At dx = 0.2 it gives 0.22 · sqrt(1 − 0.444) · 1.04, about 0.171. The max
        // keeps the root real should a dx exceed the half length.
        const float r =
            kAbdomenR * std::sqrt(std::max(0.0f, 1.0f - (dx / kAbdomenA) * (dx / kAbdomenA))) * 1.04f;
        // Cylinders stand along y, so the quarter turn about z lays the band's axis along the
        // body.
        b.color(rgb(0x2a1d14))
            .pushTRS({kAbdomenX + dx, 0, 0}, {0, 0, 90})
            .cylinder({0, 0, 0}, r, 0.055f, 18)
            .pop();
    }
    // The stinger's base sits at x = 0.38, 0.02 inside the abdomen's end at 0.4, so that no gap
    // shows.
    b.color(rgb(0x3b2a1e))
        .pushTRS({kAbdomenX + kAbdomenA - 0.02f, 0, 0}, {0, 0, -90})
        .cone({0, 0, 0}, 0.06f, 0.2f, 10)
        .pop();
    // Head and face (the face looks at the camera, +z).
    b.color(rgb(0x3a2a22)).sphere({-0.27f, 0.03f, 0}, 0.17f, 12, 18);
    // The builder keeps this setting for the shapes that follow: it goes off for the small face
    // details and has to come back on for the antennae and legs.
    b.outline(false);
    for (float s : {-1.0f, 1.0f}) {
        // The eyes land at x = −0.36 and −0.24, centred a little ahead of the head's own centre at
        // −0.27.
        const float ex = -0.3f + s * 0.06f;
        b.color(rgb(0xffffff))
            .pushTRS({ex, 0.06f, 0.135f}, {0, 0, 0}, {0.05f, 0.06f, 0.03f})
            .sphere({0, 0, 0}, 1, 8, 12)
            .pop();
        // The red part reaches z = 0.175 and the white only 0.165, so the red stays in front.
        b.color(rgb(0xd0201a))
            .pushTRS({ex - 0.008f, 0.05f, 0.16f}, {0, 0, 0}, {0.028f, 0.034f, 0.015f})
            .sphere({0, 0, 0}, 1, 6, 10)
            .pop();
        // Brows slanting down towards the middle: an angry look.
        b.color(rgb(0x120a08))
            .pushTRS({ex, 0.125f, 0.15f}, {0, 0, s * 24.0f})
            .box({0, 0, 0}, {0.07f, 0.02f, 0.02f})
            .pop();
    }
    b.outline(true);
    for (float s : {-1.0f, 1.0f}) {
        // The cylinder is raised by half its length inside the turned frame, so each antenna tilts
        // about its foot, by 14° and 30°.
        b.color(rgb(0x2a1d14))
            .pushTRS({-0.3f + s * 0.03f, 0.18f, s * 0.05f}, {0, 0, 22 + s * 8})
            .cylinder({0, 0.07f, 0}, 0.012f, 0.14f, 6)
            .pop();
        b.color(rgb(0xffc21a)).sphere({-0.34f + s * 0.03f, 0.31f, s * 0.05f}, 0.03f, 6, 8);
    }
    // Little legs under the body.
    for (float x : {-0.1f, 0.0f, 0.1f})
        b.color(rgb(0x2a1d14))
            .pushTRS({x, -0.2f, 0.05f}, {0, 0, -15})
            .cylinder({0, -0.04f, 0}, 0.014f, 0.09f, 5)
            .pop();
    return b.build();
}

// Both wings share this mesh. Its origin is the hinge, so the two lobes are set off from it and
// turning the part swings them.
std::shared_ptr<engine::Mesh> wingMesh() {
    engine::MeshBuilder b;
    // The wing grows up and back from its root on the back.
    b.color(rgb(0xe9f7ff))
        .pushTRS({0.07f, 0.15f, 0}, {0, 0, -20}, {0.13f, 0.19f, 0.015f})
        .sphere({0, 0, 0}, 1, 8, 14)
        .pop();
    b.color(rgb(0xbfe3f7))
        .pushTRS({0.16f, 0.08f, 0}, {0, 0, -50}, {0.08f, 0.11f, 0.012f})
        .sphere({0, 0, 0}, 1, 6, 10)
        .pop();
    return b.build();
}

}  // namespace

engine::Object& BeeModel::build(engine::Scene& scene, engine::Object& parent) {
    static const std::shared_ptr<engine::Mesh> body = bodyMesh();
    static const std::shared_ptr<engine::Mesh> wing = wingMesh();
    engine::Object& model = scene.createObject("Model", &parent);
    engine::ModelParts::part(scene, model, "Body", {0, 0, 0}, body, engine::ModelParts::character());
    engine::ModelParts::part(scene, model, "WingL", {-0.05f, 0.14f, 0.09f}, wing,
                             engine::ModelParts::character());
    engine::ModelParts::part(scene, model, "WingR", {-0.05f, 0.14f, -0.09f}, wing,
                             engine::ModelParts::character());
    return model;
}

std::shared_ptr<const engine::AnimatorController> BeeModel::animator() {
    static const std::shared_ptr<const engine::AnimatorController> shared = [] {
        // Fast beats (0.1 s each) over a slow bob of the whole body.
        constexpr float kBeat = 0.1f, kLength = 0.8f;
        std::vector<engine::Keyframe> left, right;
        // The small slack keeps rounding from dropping the last key. i runs from 0 to 8, and as 8
        // is even the clip ends on the 40° it began with, so the loop closes without a jump.
        for (int i = 0; i * kBeat <= kLength + 1e-4f; ++i) {
            const float a = (i % 2 == 0) ? 40.0f : -35.0f;
            left.push_back({i * kBeat, {a, 0, 0}});
            // The sign is mirrored because the wings hang on opposite sides of z: they spread
            // together at 40° and close over the back at −35°.
            right.push_back({i * kBeat, {-a, 0, 0}});
        }
        engine::AnimationClip fly("Fly", kLength, true);
        fly.track("Model/WingL", engine::Channel::Rotation, left, engine::Interpolation::Smooth, true);
        fly.track("Model/WingR", engine::Channel::Rotation, right, engine::Interpolation::Smooth, true);
        // The bob moves the "Model" child and not the bee itself, so it does not disturb the
        // position the patrol works with.
        fly.track("Model", engine::Channel::Position,
                  {{0.0f, {0, 0, 0}}, {0.4f, {0, 0.05f, 0}}, {0.8f, {0, 0, 0}}},
                  engine::Interpolation::Smooth, true);
        auto c = std::make_shared<engine::AnimatorController>();
        c->addState("Fly", fly);
        return std::shared_ptr<const engine::AnimatorController>(c);
    }();
    return shared;
}

}  // namespace enemies
