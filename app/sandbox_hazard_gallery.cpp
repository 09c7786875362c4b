// SPDX-License-Identifier: MIT
// The Sandbox's gallery of level pieces: one row of every trap and mechanism, working, each with
// its name over it, on a strip of ground right of the movement case, so that a designer walks
// the kit hero along them and sees them side by side.
#include <string>

#include "app/sandbox_camera.h"
#include "app/sandbox_case.h"
#include "enemies/common/spike_dame.h"
#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/models/model_parts.h"
#include "engine/physics/box_collider.h"
#include "engine/render/color.h"
#include "engine/render/text_renderer.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/level/point.h"
#include "gameplay/models/world_theme.h"
#include "hazards/falling/block_fall_item.h"
#include "hazards/falling/falling_item.h"
#include "hazards/falling/trigger_fall.h"
#include "hazards/fields/arena_effector3d.h"
#include "hazards/fields/mushroom.h"
#include "hazards/mechanisms/door.h"
#include "hazards/movers/auto_move_loop.h"
#include "hazards/movers/rotate_iteam.h"
#include "hazards/movers/scripted_platform.h"
#include "hazards/movers/set_parent.h"
#include "hazards/movers/trigger_plaform.h"
#include "hazards/plates/push_box.h"
#include "hazards/plates/swich_falling.h"
#include "hazards/plates/swich_floor.h"
#include "hazards/traps/laze_iteam.h"
#include "hazards/traps/move_to_target.h"
#include "hazards/traps/saw_move_arow_box.h"
#include "hazards/traps/spike_dam.h"
#include "hazards/traps/spike_trap_d.h"
#include "hazards/traps/trigger_pike_move.h"

namespace app {

namespace {

/// Where the gallery's ground starts (the movement case's ends at x 27) and how far apart the
/// pieces stand.
constexpr float kStart = 28.0f;
// The last piece, the door, stands at x 165, so 11 units of ground remain before the end wall.
// Lengthening the row past that means raising this value.
constexpr float kEnd = 176.0f;

/// A loose floor of the gallery puts itself back a while after it fell: there is no revive here.
class GalleryRearm : public engine::Component {
  public:
    // Counts time only while the floor is falling. Any frame in which it is not falling, or has no
    // FallingItem beside this component, sets the count back to zero.
    void onUpdate(float dt) override {
        auto* f = object().getComponent<hazards::FallingItem>();
        if (!f || !f->isFalling) return void(fallen_ = 0.0f);
        // The reset comes on the first frame past 3 seconds. The timer is cleared with it, so the
        // next fall gets its full wait.
        if ((fallen_ += dt) > 3.0f) f->ResetObj(), fallen_ = 0.0f;
    }

  private:
    float fallen_ = 0.0f;
};

/// Frames the gallery wider while the hero is in it (the names stand over the tallest pieces),
/// and gives the Sandbox camera its own framing back when he leaves.
class GalleryFraming : public engine::Component {
  public:
    // Looks the camera and its target up every frame, so nothing happens until both exist, and the
    // gallery can be built before or without a hero.
    void onLateUpdate(float) override {
        SandboxCamera* cam = engine().findFirst<SandboxCamera>();
        engine::Object* hero = cam ? cam->target.get() : nullptr;
        if (!hero) return;
        // Must run before the first write to the offset, or the wide framing could be saved as the
        // normal one. It is taken once, so later changes made elsewhere to the offset are
        // overwritten.
        if (!saved_) saved_ = true, normal_ = cam->offset;
        // The switch is at x 26, two units before the gallery's ground starts at 28.
        cam->offset = hero->transform().position().x > kStart - 2.0f ? glm::vec3(0.0f, 2.6f, 13.0f) : normal_;
    }

  private:
    bool saved_ = false;
    glm::vec3 normal_{0.0f};
};

/// An object as the level loader makes it: at `at`, with the map's size for it.
engine::Object& mapObject(engine::Scene& scene, const std::string& name, glm::vec2 at, glm::vec2 size = {}) {
    engine::Object& o = scene.createObject(name);
    o.transform().setPosition({at, 0.0f});
    // Points and the door pass no size and so carry a zero one.
    o.addComponent<gameplay::MapShape>().size = size;
    return o;
}

// Makes a sizeless marker whose position is what matters. The pieces below keep its address as an
// end or a stop of their movement.
engine::Object& point(engine::Scene& scene, const std::string& name, glm::vec2 at) {
    engine::Object& o = mapObject(scene, name, at);
    o.addComponent<gameplay::Point>();
    return o;
}

// Every name hangs at the same height, 4.9, and a little forward of the pieces at z 0, on the side
// the camera looks from.
void label(engine::Scene& scene, const std::string& text, float x) {
    engine::Object& o = scene.createObject("Label" + text);
    o.transform().setPosition({x, 4.9f, 0.3f});
    auto& t = o.addComponent<engine::TextRenderer>();
    t.text = text, t.size = 0.42f, t.color = engine::rgb(0xfff3d6), t.outlineColor = engine::rgb(0x3a2a20);
}

// Lays the row out with a running x: each block first moves x on by its own gap, then places its
// parts relative to it. Inserting a piece or changing a gap therefore shifts everything after it,
// labels and points included. The first piece stands at 32.
void buildGallery(engine::Scene& scene) {
    // Lives until the function returns, so every object made and every pointer set below falls
    // within it.
    engine::BuildScope scope(scene.engine());
    scene.createObject("GalleryFraming").addComponent<GalleryFraming>();
    engine::Object& ground = scene.createObject("GalleryGround");
    ground.setLayer(gameplay::Layers::Ground);
    // The centre is (28 + 176) / 2 = 102 and the width 148. A box 1 high centred at -0.5 puts the
    // walking surface at y = 0, which the heights below count from.
    ground.transform().setPosition({(kStart + kEnd) * 0.5f, -0.5f, 0.0f});
    ground.addComponent<engine::BoxCollider>(glm::vec3(kEnd - kStart, 1.0f, 1.0f));
    // The visible block is 3 deep while the collider is 1 deep; both have the same length and
    // height.
    engine::ModelParts::part(
        scene, ground, "Top", {0, 0, 0},
        gameplay::WorldTheme::block(gameplay::WorldTheme::Id::Meadow, {kEnd - kStart, 1.0f, 3.0f}),
        engine::ModelParts::vertexColored());
    engine::Object& wall = scene.createObject("GalleryWall");
    wall.setLayer(gameplay::Layers::Ground);
    // Covers x 176 to 177 and y -1 to 7, flush with the end of the ground, so the hero cannot walk
    // off it.
    wall.transform().setPosition({kEnd + 0.5f, 3.0f, 0.0f});
    wall.addComponent<engine::BoxCollider>(glm::vec3(1.0f, 8.0f, 1.0f));

    float x = kStart + 4.0f;
    // Loose floor: a raised step that drops when stepped on.
    label(scene, "FallingItem", x);
    engine::Object& floor = mapObject(scene, "GalleryFallingItem", {x, 1.25f}, {3.0f, 0.5f});
    floor.addComponent<hazards::FallingItem>();
    // Needs the FallingItem on the same object. The held floor further on has none of this, so
    // nothing in the gallery puts that one back.
    floor.addComponent<GalleryRearm>();

    x += 9.0f;
    label(scene, "TriggerFall + BlockFallItem", x);
    engine::Object& block = mapObject(scene, "GalleryBlock", {x, 3.4f}, {2.0f, 1.5f});
    block.addComponent<hazards::BlockFallItem>();
    // The trigger zone reaches from the ground to y 3, directly under the block, so walking
    // beneath it enters the zone.
    auto& fall =
        mapObject(scene, "GalleryTriggerFall", {x, 1.5f}, {2.0f, 3.0f}).addComponent<hazards::TriggerFall>();
    fall.target = &block;
    fall.pointUp = &point(scene, "GalleryBlockUp", {x, 3.4f});
    // 0.75 is half the block's height of 1.5, so at this point its underside meets the ground.
    fall.pointDown = &point(scene, "GalleryBlockDown", {x, 0.75f});

    x += 9.0f;
    label(scene, "SwichFalling + Box", x);
    // The box rests on the ground 2.5 left of the switch, on the side the hero comes from, so he
    // can push it rightwards onto the switch.
    mapObject(scene, "GalleryBox", {x - 2.5f, 0.5f}, {1.0f, 1.0f}).addComponent<hazards::PushBox>();
    auto& drop = mapObject(scene, "GallerySwichFalling", {x, 0.3f}, {1.2f, 0.6f})
                     .addComponent<hazards::SwichFalling>();
    engine::Object& held = mapObject(scene, "GalleryHeldFloor", {x + 2.5f, 3.5f}, {2.0f, 0.4f});
    held.addComponent<hazards::FallingItem>();
    // The switch and the floor it acts on are separate objects, tied only by this pointer.
    drop.target = &held;

    x += 10.0f;
    label(scene, "SwichFloor + SetParent", x);
    auto& slide = mapObject(scene, "GallerySwichFloor", {x - 2.0f, 0.3f}, {1.2f, 0.6f})
                      .addComponent<hazards::SwichFloor>();
    engine::Object& carrier = mapObject(scene, "GalleryCarrier", {x + 1.5f, 1.2f}, {2.0f, 0.4f});
    carrier.addComponent<hazards::SetParent>();
    slide.target = &carrier;
    // The point is straight above the carrier, 1.8 higher than its start at 1.2.
    slide.point = &point(scene, "GalleryCarrierUp", {x + 1.5f, 3.0f});

    x += 9.0f;
    label(scene, "TriggerPikeMove", x);
    // With a height of 0.6 the spikes span -0.48 to 0.12, so they start almost wholly sunk in the
    // ground. At the point set below, 0.3, they span 0 to 0.6 and stand clear of it.
    engine::Object& spikes = mapObject(scene, "GalleryRisingSpikes", {x + 1.0f, -0.18f}, {2.0f, 0.6f});
    spikes.addComponent<enemies::SpikeDame>();
    auto& pike = mapObject(scene, "GalleryTriggerPikeMove", {x, 1.0f}, {1.5f, 2.0f})
                     .addComponent<hazards::TriggerPikeMove>();
    pike.target = &spikes;
    pike.point = &point(scene, "GallerySpikesUp", {x + 1.0f, 0.3f});

    x += 9.0f;
    label(scene, "SpikeDam", x);
    auto& dam =
        mapObject(scene, "GallerySpikeDam", {x, 3.2f}, {2.0f, 2.0f}).addComponent<hazards::SpikeDam>();
    // The start point equals the piece's own position, so it begins at the top of its path. The
    // end at 1.0 is half its height of 2, which brings its underside to the ground.
    dam.pointStart = &point(scene, "GalleryDamTop", {x, 3.2f});
    dam.pointEnd = &point(scene, "GalleryDamBottom", {x, 1.0f});

    x += 8.0f;
    label(scene, "SpikeTrapD", x);
    mapObject(scene, "GallerySpikeTrapD", {x, 0.5f}, {2.4f, 1.0f}).addComponent<hazards::SpikeTrapD>();

    x += 8.0f;
    label(scene, "LazeIteam", x);
    mapObject(scene, "GalleryLazeIteam", {x, 1.0f}, {4.0f, 0.4f}).addComponent<hazards::LazeIteam>();

    x += 9.0f;
    label(scene, "SawMoveArowBox", x);
    auto& saw = mapObject(scene, "GallerySaw", {x - 2.0f, 1.0f}, {1.2f, 1.2f})
                    .addComponent<hazards::SawMoveArowBox>();
    // Three corners of a triangle: the saw's own starting place, the peak 2.3 higher, and the far
    // side level with the start.
    saw.point = {&point(scene, "GallerySaw0", {x - 2.0f, 1.0f}), &point(scene, "GallerySaw1", {x, 3.3f}),
                 &point(scene, "GallerySaw2", {x + 2.0f, 1.0f})};

    x += 9.0f;
    label(scene, "AutoMoveLoop", x);
    auto& shuttle = mapObject(scene, "GalleryAutoMoveLoop", {x, 1.5f}, {2.0f, 0.4f})
                        .addComponent<hazards::AutoMoveLoop>();
    // The platform starts midway between its ends, 2.5 from each, at the same height.
    shuttle.point1 = &point(scene, "GalleryShuttleLeft", {x - 2.5f, 1.5f});
    shuttle.point2 = &point(scene, "GalleryShuttleRight", {x + 2.5f, 1.5f});

    x += 11.0f;
    label(scene, "RotateIteam", x);
    auto& wheel =
        mapObject(scene, "GalleryWheel", {x, 2.4f}, {3.6f, 3.6f}).addComponent<hazards::RotateIteam>();
    // Spaces three floors evenly round the wheel at 90, 210 and 330 degrees. The radius 1.8 is
    // half the wheel's size, so they sit on its rim: the first at the top, at y 4.2, the others
    // about 1.56 to either side at y 1.5.
    for (int i = 0; i < 3; ++i) {
        const float a = glm::radians(90.0f + 120.0f * static_cast<float>(i));
        engine::Object& g = mapObject(scene, "GalleryWheelGround" + std::to_string(i),
                                      {x + std::cos(a) * 1.8f, 2.4f + std::sin(a) * 1.8f}, {1.6f, 0.3f});
        g.addComponent<hazards::SetParent>();
        wheel.ground.emplace_back(&g);
    }

    x += 10.0f;
    label(scene, "ArenaEffector3D", x);
    // Four high and centred at 2, so the field begins at ground level and the hero walks straight
    // into it.
    auto& field = mapObject(scene, "GalleryForceField", {x, 2.0f}, {2.0f, 4.0f})
                      .addComponent<hazards::ArenaEffector3D>();
    field.directionY = 4000.0f;

    x += 7.0f;
    label(scene, "Mushroom", x);
    mapObject(scene, "GalleryMushroom", {x, 0.6f}, {1.6f, 1.2f}).addComponent<hazards::Mushroom>();

    x += 8.0f;
    label(scene, "MoveToTarget", x);
    mapObject(scene, "GalleryChaser", {x, 2.5f}, {1.0f, 1.0f}).addComponent<hazards::MoveToTarget>().speed =
        1.0f;

    x += 9.0f;
    label(scene, "MovingPlatform + TRiggerPlaform", x);
    auto& lift = mapObject(scene, "GalleryMovingPlatform", {x, 1.0f}, {2.0f, 0.4f})
                     .addComponent<hazards::ScriptedPlatform>();
    // The low point is where the platform starts; the high one is 2.2 above it.
    lift.point1 = &point(scene, "GalleryLiftLow", {x, 1.0f});
    lift.point2 = &point(scene, "GalleryLiftHigh", {x, 3.2f});
    auto& slow = mapObject(scene, "GalleryTRiggerPlaform", {x + 3.0f, 1.0f}, {1.0f, 2.0f})
                     .addComponent<hazards::TRiggerPlaform>();
    // Takes the object that carries the platform component, not the component itself. The trigger
    // stands 3 to the right, reaching from the ground to y 2.
    slow.myPlatform = &lift.object();

    x += 8.0f;
    label(scene, "Door", x);
    // Placed at ground height itself, unlike the sized pieces, whose y is the middle of their box.
    mapObject(scene, "GalleryDoor", {x, 0.0f}).addComponent<hazards::Door>();
}

// Constructing this constant is what adds the case; no other code names it. Order 20 builds it
// after the movement case at 0. The x range in the text repeats kStart and kEnd and has to change
// with them.
const SandboxCase::Registration kGallery{
    {"hazards", "a row of every level trap and mechanism, working, each with its name over it (x 28-176)", 20,
     buildGallery}};

}  // namespace

}  // namespace app
