// SPDX-License-Identifier: MIT
#include "gameplay/player/skin_model.h"

#include <array>
#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/mesh_builder.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/hero_anim/hero_animator.h"
#include "gameplay/layers/layers.h"
#include "gameplay/player/skin_player.h"
#include "gameplay/player/skin_rig.h"
#include "services/boot/data_manager.h"

namespace gameplay {

namespace {

using engine::MeshBuilder;
using engine::rgb;

/// The headgear and extras that set the shaped skins (8 and up) apart.
enum class Extra {
    // For ids below 8, whose looks differ in colour alone. A skin finds its extra through its row
    // in shapedSkins, not through the enumerator's value, so the order here is free; a new value
    // needs its own case in addExtra.
    None,
    Helmet,
    Mask,
    Bubble,
    Tricorn,
    FoxEars,
    FrogEyes,
    Antenna,
    WizardHat,
    // Beak, Antennae and DragonHorns are built in two places: the head part in addExtra and a body
    // part (belly, stripes, wings) in makeMeshes.
    Beak,
    Spikes,
    Antennae,
    ChefHat,
    Horns,
    // Pumpkin and Sheet replace the whole head: makeMeshes leaves out the usual face for them, so
    // their cases in addExtra must draw the head and its eyes themselves.
    Pumpkin,
    DragonHorns,
    Sheet
};

// One row of the table: the colours and the extra belong together, and paletteOf and extraOf must
// pick the same row for an id.
struct Shaped {
    SkinModel::Palette palette;
    Extra extra;
};

// Row n serves skin ids n + 8, n + 24 and so on, so a row's position decides which id wears it,
// and a row inserted in the middle shifts all the looks after it. The colours fill Palette by
// position. The row count is repeated as % 16 in extraOf and paletteOf.
const std::array<Shaped, 16>& shapedSkins() {
    static const std::array<Shaped, 16> skins = {{
        {{rgb(0x9aa3ad), rgb(0xd33f49), rgb(0x5b6470), rgb(0x4a525c), rgb(0x30343a), rgb(0xf5c7a1)},
         Extra::Helmet},
        {{rgb(0x2b2d42), rgb(0xd90429), rgb(0x1a1a24), rgb(0x1f2030), rgb(0x111118), rgb(0xf1c8a5)},
         Extra::Mask},
        {{rgb(0xf2f4f8), rgb(0xff8c42), rgb(0x6b7b8c), rgb(0xd8dde6), rgb(0x8a96a3), rgb(0xf5c7a1)},
         Extra::Bubble},
        {{rgb(0x8c2f39), rgb(0xf2d0a4), rgb(0x2b1d14), rgb(0x3d2b1f), rgb(0x1c130d), rgb(0xe3b08a)},
         Extra::Tricorn},
        {{rgb(0xf28c28), rgb(0xffffff), rgb(0xd9701a), rgb(0xc96a1f), rgb(0x3a2414), rgb(0xffe2c6)},
         Extra::FoxEars},
        {{rgb(0x5cb85c), rgb(0xf7e463), rgb(0x3e8e41), rgb(0x2f6b32), rgb(0x24502a), rgb(0x9be39b)},
         Extra::FrogEyes},
        {{rgb(0x7d8ea3), rgb(0x45c4f0), rgb(0x51606f), rgb(0x5a6878), rgb(0x2d343d), rgb(0xc9d4df)},
         Extra::Antenna},
        {{rgb(0x5e3c99), rgb(0xffd23f), rgb(0xe8e8f0), rgb(0x3b2566), rgb(0x241640), rgb(0xf5c7a1)},
         Extra::WizardHat},
        {{rgb(0x22252e), rgb(0xffb703), rgb(0x15171c), rgb(0x22252e), rgb(0xffb703), rgb(0xf4f4f4)},
         Extra::Beak},
        {{rgb(0x7ac74f), rgb(0xf2e86d), rgb(0x4f9a33), rgb(0x5aa63c), rgb(0x3d7027), rgb(0xa8e07f)},
         Extra::Spikes},
        {{rgb(0xffc919), rgb(0x2a2a2a), rgb(0x2a2a2a), rgb(0x2a2a2a), rgb(0x1a1a1a), rgb(0xffe7b3)},
         Extra::Antennae},
        {{rgb(0xf7f7f2), rgb(0xe63946), rgb(0x5a3825), rgb(0x3a3a48), rgb(0x1d1d24), rgb(0xf5c7a1)},
         Extra::ChefHat},
        {{rgb(0x4f6d7a), rgb(0xc0392b), rgb(0xe0a030), rgb(0x6b4a2b), rgb(0x3b2a1a), rgb(0xf0b990)},
         Extra::Horns},
        {{rgb(0x3d5a2a), rgb(0xff7b00), rgb(0x2d4a1e), rgb(0x2c3b22), rgb(0x1f2a17), rgb(0xff8c1a)},
         Extra::Pumpkin},
        {{rgb(0xc0392b), rgb(0xf5b041), rgb(0x7b241c), rgb(0x922b21), rgb(0x4a120d), rgb(0xe74c3c)},
         Extra::DragonHorns},
        {{rgb(0xeef1ff), rgb(0x9fa8da), rgb(0xeef1ff), rgb(0xdfe4ff), rgb(0xc5cae9), rgb(0xeef1ff)},
         Extra::Sheet},
    }};
    return skins;
}

// Id 8 gives row 0 (Helmet), 23 gives row 15 (Sheet), and 24 wraps round to row 0. Negative ids
// fall under the first test, so the index cannot go below zero.
Extra extraOf(int id) {
    if (id < 8) return Extra::None;
    return shapedSkins()[static_cast<std::size_t>((id - 8) % 16)].extra;
}

// Scales red, green and blue and keeps alpha; a factor below 1 darkens.
glm::vec4 shade(const glm::vec4& c, float f) {
    return glm::vec4(glm::vec3(c) * f, c.a);
}

const glm::vec4 kEye = rgb(0x2a2233), kWhite = rgb(0xffffff), kCheek = rgb(0xff8fa3);

// Adds the extra's shapes to the head mesh under construction, in head space: the pivot is the
// neck, +z is the front, and the usual face is a sphere of radius 0.215 centred at y 0.2. The
// colour stays set from one shape to the next, and a case that turns the outline off turns it on
// again before it ends.
void addExtra(MeshBuilder& b, Extra e, const SkinModel::Palette& p) {
    switch (e) {
        case Extra::None:
            break;
        case Extra::Helmet:
            b.color(p.hair)
                .pushTRS({0, 0.27f, -0.01f}, {-8, 0, 0}, {1.08f, 0.8f, 1.08f})
                .sphere({0, 0, 0}, 0.225f, 9, 18)
                .pop();
            b.color(rgb(0x30343a)).box({0, 0.2f, 0.2f}, {0.26f, 0.03f, 0.03f});
            b.color(p.scarf)
                .pushTRS({0, 0.47f, -0.05f}, {-30, 0, 0})
                .capsule({0, 0, 0}, 0.04f, 0.2f, 3, 8)
                .pop();
            break;
        case Extra::Mask:
            b.color(p.tunic)
                .pushTRS({0, 0.14f, 0.02f}, {0, 0, 0}, {1.05f, 0.45f, 1.0f})
                .sphere({0, 0, 0}, 0.215f, 7, 16)
                .pop();
            b.color(p.scarf).cylinder({0, 0.31f, 0}, 0.218f, 0.05f, 18);
            b.pushTRS({0, 0.31f, -0.24f}, {-70, 20, 0}).capsule({0, 0, 0}, 0.03f, 0.18f, 3, 8).pop();
            break;
        case Extra::Bubble:
            b.outline(false)
                .color(glm::vec4(0.75f, 0.9f, 1.0f, 1.0f))
                .pushTRS({0, 0.2f, 0}, {0, 0, 0}, {1, 1, 1})
                .sphere({0, 0, 0}, 0.285f, 10, 18)
                .pop()
                .outline(true);
            b.color(p.scarf).cylinder({0, -0.04f, 0}, 0.22f, 0.05f, 16);
            break;
        case Extra::Tricorn:
            // Three sides make the round brim a triangle.
            b.color(rgb(0x1c1c22)).cylinder({0, 0.39f, 0}, 0.3f, 0.05f, 3);
            b.cylinder({0, 0.44f, 0}, 0.16f, 0.12f, 14, 0.13f);
            b.color(kWhite).sphere({0, 0.47f, 0.13f}, 0.035f, 4, 8);
            // An eye patch centred on the +x eye that makeMeshes puts at (0.075, 0.19); if the
            // eyes move, this must move with them.
            b.color(rgb(0x111111)).box({0.075f, 0.19f, 0.2f}, {0.07f, 0.06f, 0.02f});
            break;
        case Extra::FoxEars:
            // s mirrors the ear: it flips both the x offset and the roll, so the two ears lean
            // outwards by 15 degrees.
            for (float s : {-1.0f, 1.0f}) {
                b.color(p.hair)
                    .pushTRS({s * 0.12f, 0.4f, -0.02f}, {0, 0, -s * 15.0f})
                    .cone({0, 0, 0}, 0.07f, 0.16f, 8)
                    .pop();
                b.color(kWhite)
                    .pushTRS({s * 0.12f, 0.41f, 0.01f}, {0, 0, -s * 15.0f})
                    .cone({0, 0, 0}, 0.035f, 0.09f, 6)
                    .pop();
            }
            b.color(kWhite)
                .pushTRS({0, 0.11f, 0.15f}, {0, 0, 0}, {1.3f, 0.7f, 1.0f})
                .sphere({0, 0, 0}, 0.08f, 5, 10)
                .pop();
            break;
        case Extra::FrogEyes:
            // Three spheres sit one inside the other, each reaching 0.02 further forward so that
            // it shows: the lid ends at z 0.04 + 0.08 = 0.12, the white at 0.14 and the pupil at
            // 0.16.
            for (float s : {-1.0f, 1.0f}) {
                b.color(p.skin).sphere({s * 0.1f, 0.39f, 0.04f}, 0.08f, 6, 10);
                b.color(kWhite).sphere({s * 0.1f, 0.4f, 0.09f}, 0.05f, 5, 8);
                b.color(kEye).sphere({s * 0.1f, 0.4f, 0.135f}, 0.025f, 4, 6);
            }
            break;
        case Extra::Antenna:
            b.color(p.hair).box({0, 0.27f, 0}, {0.4f, 0.2f, 0.36f});
            b.color(rgb(0x2d343d)).cylinder({0, 0.42f, 0}, 0.012f, 0.14f, 6);
            b.outline(false)
                .color(glm::vec4(1.8f, 0.4f, 0.3f, 1.0f))
                .sphere({0, 0.5f, 0}, 0.035f, 4, 8)
                .outline(true);
            break;
        case Extra::WizardHat:
            b.color(p.tunic).cylinder({0, 0.37f, 0}, 0.28f, 0.03f, 16);
            b.pushTRS({0, 0.38f, 0}, {-12, 0, 0}).cone({0, 0, 0}, 0.17f, 0.42f, 14).pop();
            b.color(p.scarf).cylinder({0, 0.4f, 0}, 0.165f, 0.04f, 14);
            // Two transforms are pushed here, so two pops are needed. The inner one turns the cone
            // point down, then the outer one tilts the turned beard.
            b.color(p.hair)
                .pushTRS({0, 0.06f, 0.14f}, {20, 0, 0})
                .pushTRS({0, 0, 0}, {0, 0, 180})
                .cone({0, 0, 0}, 0.1f, 0.25f, 10)
                .pop()
                .pop();  // turned over, not a negative height (which faces it inwards)
            break;
        case Extra::Beak:
            b.color(p.tunic)
                .pushTRS({0, 0.24f, -0.03f}, {-10, 0, 0}, {1.04f, 0.9f, 1.02f})
                .sphere({0, 0, 0}, 0.215f, 9, 18)
                .pop();
            // The quarter turn about x lays the cone down so that its point faces forward, +z.
            b.color(p.scarf).pushTRS({0, 0.15f, 0.21f}, {90, 0, 0}).cone({0, 0, 0}, 0.045f, 0.09f, 8).pop();
            break;
        case Extra::Spikes:
            // The spikes follow the curve of the head from the crown down the back: i = 0 sits at
            // y 0.42 leaning back 40 degrees, i = 1 at 0.34 leaning 65, and i = 2 at 0.26 leaning
            // 90, which points straight backwards.
            for (int i = 0; i < 3; ++i)
                b.color(p.scarf)
                    .pushTRS({0, 0.42f - 0.08f * i, -0.09f - 0.07f * i}, {-40.0f - 25.0f * i, 0, 0})
                    .cone({0, 0, 0}, 0.05f, 0.11f, 6)
                    .pop();
            break;
        case Extra::Antennae:
            for (float s : {-1.0f, 1.0f}) {
                b.color(rgb(0x2a2a2a))
                    .pushTRS({s * 0.08f, 0.38f, 0.02f}, {0, 0, -s * 25.0f})
                    .cylinder({0, 0.07f, 0}, 0.012f, 0.15f, 6)
                    .pop();
                // The ball is placed outside the stalk's transform, so its position is worked out
                // by hand. The stalk's top is 0.07 + 0.075 = 0.145 along a 25 degree lean, which
                // lands near (0.14, 0.51). A change to the stalk's lean or length needs a new
                // position here.
                b.sphere({s * 0.15f, 0.52f, 0.02f}, 0.03f, 4, 6);
            }
            break;
        case Extra::ChefHat:
            b.color(kWhite).cylinder({0, 0.43f, 0}, 0.15f, 0.14f, 14);
            b.sphere({0, 0.55f, 0}, 0.17f, 7, 14);
            b.color(p.scarf)
                .pushTRS({0.0f, 0.06f, 0.19f}, {0, 0, 0}, {1.6f, 0.35f, 0.5f})
                .sphere({0, 0, 0}, 0.05f, 4, 8)
                .pop();
            break;
        case Extra::Horns:
            b.color(p.tunic)
                .pushTRS({0, 0.28f, -0.01f}, {-8, 0, 0}, {1.06f, 0.72f, 1.06f})
                .sphere({0, 0, 0}, 0.225f, 9, 18)
                .pop();
            for (float s : {-1.0f, 1.0f})
                b.color(rgb(0xf3ead3))
                    .pushTRS({s * 0.2f, 0.36f, 0}, {0, 0, -s * 60.0f})
                    .cone({0, 0, 0}, 0.05f, 0.17f, 8)
                    .pop();
            b.color(p.hair).pushTRS({0, 0.06f, 0.14f}, {25, 0, 0}).cone({0, 0, 0}, 0.12f, -0.16f, 10).pop();
            break;
        case Extra::Pumpkin:
            // This is the head itself, since the usual face is skipped. Its front reaches z 0.22 *
            // 1.15 = 0.253 at the middle and curves back to about 0.237 at the eyes, so the eyes
            // and mouth at 0.245 lie at the surface and are not buried.
            b.color(p.scarf)
                .pushTRS({0, 0.22f, 0}, {0, 0, 0}, {1.25f, 1.0f, 1.15f})
                .sphere({0, 0, 0}, 0.22f, 9, 18)
                .pop();
            b.color(p.hair).cylinder({0, 0.46f, 0}, 0.03f, 0.08f, 6);
            b.outline(false).color(glm::vec4(2.0f, 1.3f, 0.2f, 1.0f));
            for (float s : {-1.0f, 1.0f})
                b.pushTRS({s * 0.09f, 0.25f, 0.245f}, {0, 0, 0}).cone({0, 0, 0}, 0.035f, 0.05f, 3).pop();
            b.box({0, 0.15f, 0.245f}, {0.16f, 0.025f, 0.01f}).outline(true);
            break;
        case Extra::DragonHorns:
            for (float s : {-1.0f, 1.0f})
                b.color(p.scarf)
                    .pushTRS({s * 0.11f, 0.38f, -0.05f}, {-30, 0, -s * 20.0f})
                    .cone({0, 0, 0}, 0.04f, 0.16f, 8)
                    .pop();
            for (int i = 0; i < 2; ++i)
                b.color(p.scarf)
                    .pushTRS({0, 0.35f - 0.1f * i, -0.17f - 0.04f * i}, {-60, 0, 0})
                    .cone({0, 0, 0}, 0.035f, 0.08f, 6)
                    .pop();
            break;
        case Extra::Sheet:
            // The sheet stands in for the head. At the eyes its surface is at about z 0.22, and
            // the eyes, centred at 0.225 with a half depth of 0.02, stick out of it.
            b.color(p.tunic)
                .pushTRS({0, 0.2f, 0}, {0, 0, 0}, {1.05f, 1.08f, 1.05f})
                .sphere({0, 0, 0}, 0.222f, 10, 18)
                .pop();
            for (float s : {-1.0f, 1.0f})
                b.color(kEye)
                    .pushTRS({s * 0.075f, 0.2f, 0.225f}, {0, s * 20.0f, 0}, {0.04f, 0.065f, 0.02f})
                    .sphere({0, 0, 0}, 1.0f, 6, 8)
                    .pop();
            break;
    }
}

// Builds the four meshes of a look with one builder; the shapes added since the last build() call
// go into the next mesh. Each mesh is modelled around its own joint, and buildLook puts those
// joints in place. There is one arm and one leg mesh, used on both sides, so neither may have a
// left or a right.
SkinModel::Meshes makeMeshes(Extra extra, const SkinModel::Palette& p) {
    SkinModel::Meshes m;
    MeshBuilder b;
    // Body (pivot at the hips): a rounded tunic, a belt and a scarf whose tail flies back.
    b.color(p.tunic).roundedBox({0, 0.13f, 0}, {0.34f, 0.3f, 0.26f}, 0.11f, 2);
    // The belt is 0.36 wide and the trouser band below it in the code is 0.35, both wider than the
    // 0.34 tunic, so they show as rings around it and do not vanish inside.
    b.outline(false)
        .color(shade(p.tunic, 0.85f))
        .roundedBox({0, 0.005f, 0}, {0.36f, 0.07f, 0.28f}, 0.035f, 1);
    b.color(p.pants).roundedBox({0, 0.035f, 0}, {0.35f, 0.05f, 0.27f}, 0.025f, 1);
    b.outline(true)
        .color(p.scarf)
        .pushTRS({0, 0.28f, 0}, {0, 0, 0}, {1, 0.45f, 1})
        .cylinder({0, 0, 0}, 0.15f, 0.16f, 14, 0.13f)
        .pop();
    // The tail keeps the scarf's colour from the call before and hangs at the back, -z.
    b.pushTRS({0.0f, 0.27f, -0.15f}, {-60, 0, 0}).capsule({0, -0.06f, 0}, 0.045f, 0.17f, 3, 8).pop();
    // Two dark stripes, at y 0.08 and 0.17, slightly wider than the tunic so that they show on its
    // surface.
    if (extra == Extra::Antennae)
        for (int i = 0; i < 2; ++i)
            b.color(rgb(0x2a2a2a)).roundedBox({0, 0.08f + 0.09f * i, 0}, {0.355f, 0.035f, 0.275f}, 0.015f, 1);
    // The belly's front is at z 0.1 + 0.04 = 0.14, just ahead of the tunic's 0.13.
    if (extra == Extra::Beak)
        b.outline(false)
            .color(rgb(0xf4f4f4))
            .roundedBox({0, 0.12f, 0.1f}, {0.24f, 0.22f, 0.08f}, 0.05f, 1)
            .outline(true);
    // Three-sided cones squashed to a quarter of their depth make flat wings on the back.
    if (extra == Extra::DragonHorns)
        for (float s : {-1.0f, 1.0f})
            b.color(p.scarf)
                .pushTRS({s * 0.12f, 0.2f, -0.16f}, {-20, s * 35.0f, s * 20.0f}, {1.0f, 1.0f, 0.25f})
                .cone({0, 0, 0}, 0.14f, 0.22f, 3)
                .pop();
    m.body = b.build();

    // Head (pivot at the neck): a big round face, hair, eyes with a glint, rosy cheeks.
    const bool ownFace = extra == Extra::Sheet || extra == Extra::Pumpkin;
    if (!ownFace) {
        b.color(p.skin).sphere({0, 0.2f, 0}, 0.215f, 11, 18);
        // The other extras either cover the head or leave it bare, so they get no hair. The cap is
        // the face sphere moved up and back: its top is near y 0.445 against the head's 0.415,
        // while its front, near z 0.18, stays behind the face at 0.215.
        if (extra == Extra::None || extra == Extra::FoxEars || extra == Extra::Spikes ||
            extra == Extra::DragonHorns) {
            b.color(p.hair)
                .pushTRS({0, 0.26f, -0.035f}, {-12, 0, 0}, {1.03f, 0.86f, 1.0f})
                .sphere({0, 0, 0}, 0.215f, 9, 18)
                .pop();
            b.pushTRS({0.0f, 0.42f, -0.02f}, {-25, 0, 18}).cone({0, -0.03f, 0}, 0.06f, 0.12f, 8).pop();
        }
        b.outline(false);
        for (float s : {-1.0f, 1.0f}) {
            // A sphere of radius 1 takes its half sizes from the scale. The yaw lays the eye flat
            // on the round face: atan(0.075 / 0.192) is about 21 degrees. The skin there is at z
            // 0.201 and the eye reaches 0.212, so it stands out a little.
            b.color(kEye)
                .pushTRS({s * 0.075f, 0.19f, 0.192f}, {0, s * 20.0f, 0}, {0.034f, 0.056f, 0.02f})
                .sphere({0, 0, 0}, 1.0f, 6, 8)
                .pop();
            // The 0.012 is added after the mirroring, so both glints sit on the same side of their
            // eyes, as if from one light.
            b.color(kWhite)
                .pushTRS({s * 0.075f + 0.012f, 0.21f, 0.209f}, {0, s * 20.0f, 0}, {0.012f, 0.014f, 0.006f})
                .sphere({0, 0, 0}, 1.0f, 3, 5)
                .pop();
            // Same fit as the eyes: atan(0.13 / 0.165) is about 38 degrees.
            b.color(kCheek)
                .pushTRS({s * 0.13f, 0.13f, 0.165f}, {0, s * 38.0f, 0}, {0.04f, 0.022f, 0.01f})
                .sphere({0, 0, 0}, 1.0f, 4, 8)
                .pop();
        }
        b.color(rgb(0xc0504d))
            .pushTRS({0, 0.12f, 0.205f}, {0, 0, 0}, {0.03f, 0.014f, 0.01f})
            .sphere({0, 0, 0}, 1.0f, 4, 6)
            .pop();
        // The outline was off for the small features of the face; addExtra and the limbs expect it
        // on.
        b.outline(true);
    }
    addExtra(b, extra, p);
    m.head = b.build();

    // Arm (pivot at the shoulder), hanging down, with a round hand.
    b.color(p.tunic).capsule({0, -0.07f, 0}, 0.058f, 0.17f, 3, 10);
    // Under the sheet the hands take its colour, so no skin shows.
    b.color(extra == Extra::Sheet ? p.tunic : p.skin).sphere({0, -0.19f, 0}, 0.065f, 6, 10);
    m.arm = b.build();

    // Leg (pivot at the hip) with a chunky shoe.
    b.color(p.pants).capsule({0, -0.09f, 0}, 0.07f, 0.2f, 3, 10);
    // The sole ends at 0.21 + 0.0425, about 0.25 below the hip. buildLook hangs the leg at y 0.25,
    // which puts the sole at the model's origin; the two numbers must change together.
    b.color(p.shoes).roundedBox({0, -0.21f, 0.025f}, {0.13f, 0.085f, 0.19f}, 0.04f, 1);
    m.leg = b.build();
    return m;
}

/// Gives a part its own body (frozen, no gravity) and collider on the Ragdoll layer.
void makeLimb(engine::Object& part, engine::Collider& c) {
    // Sets the layer and the contact surface; the collider is the caller's, already added, and so
    // is the body where the part has one.
    part.setLayer(gameplay::Layers::Ragdoll);
    c.setFriction(0.6f);
    c.setBounciness(0.25f);
}

}  // namespace

// Null when there is no running engine, no DataManager in it, or the id is outside the table. The
// pointer leads into the manager's own table, so use it at once and don't keep it across a change
// of that table.
const data::SkinInform* SkinModel::entry(int id) {
    engine::Engine* e = engine::Engine::current();
    auto* dm = e ? e->findFirst<services::DataManager>() : nullptr;
    if (!dm || id < 0 || id >= static_cast<int>(dm->skinsData.skinInform.size())) return nullptr;
    return &dm->skinsData.skinInform[static_cast<std::size_t>(id)];
}

// A null entry is allowed and gives the default template, as does an entry with an empty name.
std::string SkinModel::templateOf(const data::SkinInform* e) {
    return e && !e->playerObj.empty() ? e->playerObj : std::string("Skins/Hero");
}

// Takes "#" and six hex digits; anything of another length, the empty string included, gives the
// fallback.
glm::vec4 SkinModel::parseColor(const std::string& hex, const glm::vec4& fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    char* end = nullptr;
    const unsigned long v = std::strtoul(hex.c_str() + 1, &end, 16);
    // Parsing stops at the first character that is no hex digit: for "#12g456" end is left at the
    // g, short of the seventh character, and the fallback is used.
    if (end != hex.c_str() + 7) return fallback;
    return rgb(static_cast<unsigned>(v));
}

// A material wins over the id, even for ids from 8 up; those keep the extra of their row, since
// extraOf looks at the id alone.
SkinModel::Palette SkinModel::paletteOf(int id, const std::optional<data::SkinMaterial>& material) {
    if (material) {
        const glm::vec4 body = parseColor(material->body, rgb(0x4cb944));
        // Without a valid accent the look is derived from the body colour: a channel of 0.5 gives
        // an accent of 0.3, and from that 0.24 for the third colour.
        const glm::vec4 accent = parseColor(material->accent, shade(body, 0.6f));
        return {body,
                accent,
                shade(accent, 0.8f),
                shade(body, 0.55f),
                rgb(0x4a3226),
                parseColor(material->skin, rgb(0xffd8b1))};
    }
    // The same wrap as in extraOf, so the colours and the extra come from one row.
    if (id >= 8) return shapedSkins()[static_cast<std::size_t>((id - 8) % 16)].palette;
    // A colour variant without its material: the first look.
    return {rgb(0x4cb944), rgb(0x2e6b2a), rgb(0x6b3e26), rgb(0x2e5a2a), rgb(0x4a3226), rgb(0xffd8b1)};
}

const SkinModel::Meshes& SkinModel::meshes(int id, const Palette& p) {
    using Key = std::tuple<int, float, float, float, float>;
    // Built looks are kept for the rest of the program. Nothing is erased, and a std::map does not
    // move its elements on insertion, so the references handed out stay valid as more looks are
    // added.
    static std::map<Key, Meshes> cache;
    const Key key{id, p.tunic.r + 2 * p.tunic.g + 4 * p.tunic.b, p.scarf.r + 2 * p.scarf.g + 4 * p.scarf.b,
                  p.skin.r + 2 * p.skin.g + 4 * p.skin.b, p.hair.r + 2 * p.pants.g};
    auto it = cache.find(key);
    // The id is part of the key because extraOf picks the shapes by it: two ids with equal colours
    // can still need different meshes.
    if (it == cache.end()) it = cache.emplace(key, makeMeshes(extraOf(id), p)).first;
    return it->second;
}

// An id without an entry still gets a look: its row's colours from 8 up, the first look below
// that.
const SkinModel::Meshes& SkinModel::meshesOf(int id) {
    const data::SkinInform* e = entry(id);
    return meshes(id, paletteOf(id, e ? e->material : std::nullopt));
}

// Makes the visible model alone, without bodies, colliders or animator; build adds those. The
// model's children are LegL, LegR, Body, Head, ArmL and ArmR, and build finds them by these names.
engine::Object& SkinModel::buildLook(engine::Scene& scene, engine::Object& parent, int id) {
    const Meshes& m = meshesOf(id);
    // The model's origin is at its feet, where the animators' clips expect it.
    engine::Object& model = scene.createObject("Model", &parent);
    const auto& ink = engine::ModelParts::character();
    for (auto [name, x] : {std::pair{"LegL", -0.085f}, std::pair{"LegR", 0.085f}})
        engine::ModelParts::part(scene, model, name, {x, 0.25f, 0}, m.leg, ink);
    engine::ModelParts::part(scene, model, "Body", {0, 0.25f, 0}, m.body, ink);
    engine::ModelParts::part(scene, model, "Head", {0, 0.57f, 0}, m.head, ink);
    // The roll swings the hanging arms 8 degrees away from the body, so its sign must match the
    // side.
    for (auto [name, x, z] : {std::tuple{"ArmL", -0.2f, -8.0f}, std::tuple{"ArmR", 0.2f, 8.0f}})
        engine::ModelParts::part(scene, model, name, {x, 0.5f, 0}, m.arm, ink)
            .transform()
            .setLocalEulerAngles({0, 0, z});
    return model;
}

// Puts a whole skin together under a new "Skin" object: first the look, then a body and collider
// for the limbs, then everything physical switched off, and last the components that let others
// reach the animator, the model and the renderers.
engine::Object& SkinModel::build(engine::Scene& scene, engine::Object* parent, int id) {
    engine::Object& root = scene.createObject("Skin", parent);
    auto& animator = root.addComponent<engine::Animator>();
    animator.setController(heroAnimator());

    // The model is also the ragdoll's root, and the torso's collider below rides with its body.
    engine::Object& model = buildLook(scene, root, id);
    model.setLayer(gameplay::Layers::Ragdoll);
    engine::RigidBody::Settings frozen;
    frozen.useGravity = false;
    frozen.constraints = engine::FreezeAll;
    frozen.mass = 2.0f;
    // Air drag keeps the thrown ragdoll's flight a short, floaty arc that stays on screen.
    frozen.linearDrag = 2.2f;
    model.addComponent<engine::RigidBody>(frozen);

    std::vector<engine::WeakRef<engine::MeshRenderer>> renderers;
    // Fetches one part by name, moves it to the Ragdoll layer and records its renderer. The result
    // of find is used unchecked, so the name must be one that buildLook creates. Call it once per
    // part, or its renderer is listed twice.
    auto part = [&](const char* name) -> engine::Object& {
        engine::Object& o = model.transform().find(name)->object();
        o.setLayer(gameplay::Layers::Ragdoll);
        renderers.emplace_back(o.getComponent<engine::MeshRenderer>());
        return o;
    };
    // Copied after the drag is set, so the limbs share all settings but the mass. Five limbs at
    // 0.4 weigh 2.0 together, as much as the model's own body.
    engine::RigidBody::Settings limb = frozen;
    limb.mass = 0.4f;
    for (const char* name : {"LegL", "LegR"}) {
        engine::Object& leg = part(name);
        leg.addComponent<engine::RigidBody>(limb);
        auto& c = leg.addComponent<engine::CapsuleCollider>(0.07f, 0.3f);
        c.setCenter({0, -0.25f, 0});
        makeLimb(leg, c);
    }
    engine::Object& body = part("Body");
    // The torso gets no body of its own. Size and centre repeat the tunic's rounded box in
    // makeMeshes; change them together.
    auto& torso = body.addComponent<engine::BoxCollider>(glm::vec3(0.34f, 0.3f, 0.26f));
    torso.setCenter({0, 0.13f, 0});
    makeLimb(body, torso);
    engine::Object& head = part("Head");
    head.addComponent<engine::RigidBody>(limb);
    auto& skull = head.addComponent<engine::CircleCollider>(0.21f);
    // Centred on the face sphere and slightly smaller than it, 0.21 against 0.215.
    skull.setCenter({0, 0.2f, 0});
    makeLimb(head, skull);
    for (const char* name : {"ArmL", "ArmR"}) {
        engine::Object& arm = part(name);
        arm.addComponent<engine::RigidBody>(limb);
        auto& c = arm.addComponent<engine::CapsuleCollider>(0.06f, 0.25f);
        c.setCenter({0, -0.12f, 0});
        makeLimb(arm, c);
    }
    // Bodies and colliders start off: the hero's first frame decides through DoRagdoll.
    std::vector<engine::Collider*> colliders;
    model.getComponentsInChildren(colliders, true);
    // This must come after the last collider is added, since one added later would be missed and
    // start enabled.
    for (engine::Collider* c : colliders) c->setEnabled(false);
    std::vector<engine::RigidBody*> bodies;
    model.getComponentsInChildren(bodies, true);
    // Switched off on top of being frozen: the settings above still have gravity off and all axes
    // locked, so a ragdoll needs those released too.
    for (engine::RigidBody* b : bodies) b->setEnabled(false);

    auto& rig = root.addComponent<SkinRig>();
    rig.anim = &animator;
    rig.hip = &model;
    auto& dress = root.addComponent<SkinPlayer>();
    // The list is moved away, so part, which appends to it by reference, must not be called after
    // this.
    dress.skinmes = std::move(renderers);
    return root;
}

}  // namespace gameplay
