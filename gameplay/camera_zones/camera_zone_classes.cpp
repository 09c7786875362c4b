// SPDX-License-Identifier: MIT
#include "gameplay/camera_zones/camera_zone_classes.h"

#include "engine/physics/box_collider.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/camera_zones/changer_target_camera.h"
#include "gameplay/camera_zones/trigger_camera.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level/map_shape.h"

namespace gameplay {

namespace {

/// The zone's trigger: the map rectangle (a point object gets one unit square).
void addZone(engine::Object& o) {
    // Size used when the object has no MapShape, or one whose width or height is not above 0: a 3
    // by 0 shape still gets the 1 by 1 trigger, never a flat one.
    glm::vec2 size(1.0f);
    if (auto* shape = o.getComponent<MapShape>(); shape && shape->size.x > 0.0f && shape->size.y > 0.0f)
        size = shape->size;
    o.setLayer(gameplay::Layers::IgnoreRaycast);
    // The map gives only width and height, so the box is 1 unit deep. As a trigger it reports the
    // hero's entering and leaving without blocking him.
    o.addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
}

}  // namespace

void registerCameraZoneClasses(engine::ComponentClasses& classes) {
    // A 0 in distanceToTarget or smoodTime leaves the rig alone because
    // TriggerCamera::onTriggerEnter applies only values above 0. The ranges therefore start at 0.
    classes.add<TriggerCamera>(
        "TriggerCamera", "a camera zone: the rig's framing while the hero is inside",
        engine::FieldTable()
            .add(&TriggerCamera::distanceToTarget, "distanceToTarget", 0, 100,
                 "camera distance inside; 0 keeps the current")
            .add(&TriggerCamera::smoodTime, "smoodTime", 0, 10,
                 "follow smoothing inside, s; 0 keeps the current")
            .add(&TriggerCamera::target, "target", "what the camera follows inside; none keeps the hero"),
        [](engine::Object& o) -> engine::Component& {
            // Both factories put the trigger collider on the object before the component whose
            // enter and exit callbacks depend on it.
            addZone(o);
            return o.addComponent<TriggerCamera>();
        });
    // Unlike the zone's distance and smoothing, these offsets may be negative: they shift the
    // point left or down.
    classes.add<ChangerTargetCamera>(
        "ChangerTargetCamera",
        "a target shifter: moves the hero's camera point by an offset while he is inside",
        engine::FieldTable()
            .add(&ChangerTargetCamera::distanceTargetX, "distanceTargetX", -50, 50, "offset along x, units")
            .add(&ChangerTargetCamera::distanceTargetY, "distanceTargetY", -50, 50, "offset along y, units"),
        [](engine::Object& o) -> engine::Component& {
            addZone(o);
            return o.addComponent<ChangerTargetCamera>();
        });
}

}  // namespace gameplay
