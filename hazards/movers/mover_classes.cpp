// SPDX-License-Identifier: MIT
#include "hazards/movers/mover_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/common/field_checks.h"
#include "hazards/movers/auto_move_loop.h"
#include "hazards/movers/rotate_iteam.h"
#include "hazards/movers/scripted_platform.h"
#include "hazards/movers/set_parent.h"
#include "hazards/movers/trigger_plaform.h"

namespace hazards {

// Makes the moving pieces available to maps, each with its editable fields and, where a bad value
// would leave the piece useless, a check. A check returns an error text, and an empty string means
// the piece is fine. Checks stop at the first problem, so a map with two mistakes reports them one
// at a time. AutoMoveLoop is registered first and guards against a second call.
void registerMoverClasses(engine::ComponentClasses& classes) {
    if (classes.find("AutoMoveLoop")) return;
    using engine::FieldTable;
    classes.add<AutoMoveLoop>(
        "AutoMoveLoop", "a platform as big as its rectangle shuttling between two bounds forever",
        FieldTable()
            .add<AutoMoveLoop>(&AutoMoveLoop::speed, "speed", 0, 100, "units per second")
            .add<AutoMoveLoop>(&AutoMoveLoop::point1, "point1", "the low bound (left, or bottom)")
            .add<AutoMoveLoop>(&AutoMoveLoop::point2, "point2", "the high bound (right, or top)")
            .add<AutoMoveLoop>(&AutoMoveLoop::moveX, "moveX", "along x; up and down when off")
            .add<AutoMoveLoop>(&AutoMoveLoop::directionMove, "directionMove", -1, 1,
                               "1 starts towards point2, -1 towards point1")
            .check<AutoMoveLoop>([](const AutoMoveLoop& t) {
                // Without both bounds MoveX and MoveY return at once, so the platform would never
                // move.
                if (auto e = FieldChecks::required(t.point1, "point1", "its low bound"); !e.empty()) return e;
                if (auto e = FieldChecks::required(t.point2, "point2", "its high bound"); !e.empty())
                    return e;
                // The range -1 to 1 lets 0 through, yet 0 multiplies the speed away: a platform
                // starting between its bounds would stay there.
                if (t.directionMove == 0)
                    return std::string("field \"directionMove\": 0 is no direction; 1 or -1");
                // Written as std::string because the returns of a lambda without a stated type
                // must all have the same type.
                return std::string();
            }));
    classes.add<AutoMoveItem>("AutoMoveItem", "a marker with no behaviour of its own", FieldTable());
    // The ground references are an array of kMaxGround slots, filled in maps as ground0, ground1
    // and so on. At the limit of 720 degrees per second the wheel makes two turns a second; a
    // negative speed turns it the other way.
    classes.add<RotateIteam>(
        "RotateIteam", "a wheel as wide as its rectangle carrying level platforms round (ground0, ground1 …)",
        FieldTable()
            .add<RotateIteam>(&RotateIteam::ground, "ground", RotateIteam::kMaxGround,
                              "a platform it keeps level")
            .add<RotateIteam>(&RotateIteam::speed, "speed", -720, 720,
                              "degrees per second, counter-clockwise")
            .check<RotateIteam>(
                [](const RotateIteam& t) { return FieldChecks::route(t.ground, "ground", 1); }));
    classes.add<SetParent>("SetParent", "a platform as big as its rectangle that carries what lands on it",
                           FieldTable());
    // Maps know this class as "MovingPlatform" while the code calls it ScriptedPlatform. The
    // minimum moveTime of 0.1 rules out a leg that takes no time.
    classes.add<ScriptedPlatform>(
        "MovingPlatform", "a platform as big as its rectangle easing between two points forever",
        FieldTable()
            .add<ScriptedPlatform>(&ScriptedPlatform::point1, "point1", "one end")
            .add<ScriptedPlatform>(&ScriptedPlatform::point2, "point2", "the other end")
            .add<ScriptedPlatform>(&ScriptedPlatform::moveTime, "moveTime", 0.1, 600, "seconds per leg")
            .check<ScriptedPlatform>([](const ScriptedPlatform& t) {
                if (auto e = FieldChecks::required(t.point1, "point1", "one end"); !e.empty()) return e;
                return FieldChecks::required(t.point2, "point2", "the other end");
            }));
    // The map name keeps the class's spelling. Maps refer to the string itself, so correcting it
    // here would break those that use it.
    classes.add<TRiggerPlaform>(
        "TRiggerPlaform", "the zone that slows a MovingPlatform to a crawl once the hero steps in",
        FieldTable()
            .add<TRiggerPlaform>(&TRiggerPlaform::myPlatform, "myPlatform", "the MovingPlatform it slows")
            .check<TRiggerPlaform>([](const TRiggerPlaform& t) {
                // The component type and the "MovingPlatform" text have to name the same class, or
                // the error would send the map's author looking for the wrong thing.
                return FieldChecks::requiredOf<ScriptedPlatform>(t.myPlatform, "myPlatform",
                                                                 "the platform it slows", "MovingPlatform");
            }));
}

}  // namespace hazards
