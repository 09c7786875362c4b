// SPDX-License-Identifier: MIT
#include "hazards/traps/trap_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/common/field_checks.h"
#include "hazards/traps/laze_iteam.h"
#include "hazards/traps/move_to_target.h"
#include "hazards/traps/saw_move_arow_box.h"
#include "hazards/traps/spike_dam.h"
#include "hazards/traps/spike_trap_d.h"
#include "hazards/traps/trigger_pike_move.h"

namespace hazards {

// Fills a ComponentClasses table with six traps, each as a class name, a short description and a
// FieldTable that binds field names to members, with a range for the numbers. A check attached to
// a table covers what ranges cannot, such as a reference that must be set, and returns an empty
// string when it finds nothing to report. SpikeDam doubles as the marker for the whole set: once
// it is found, a repeated call returns without adding anything.
void registerTrapClasses(engine::ComponentClasses& classes) {
    if (classes.find("SpikeDam")) return;
    using engine::FieldTable;
    // particle and isMove are not offered as fields because the component sets them itself, in
    // onCreate and Move.
    classes.add<TriggerPikeMove>(
        "TriggerPikeMove", "the zone that raises spikes once when the hero steps in",
        FieldTable()
            .add<TriggerPikeMove>(&TriggerPikeMove::target, "target",
                                  "the spikes (waiting with their tips out)")
            .add<TriggerPikeMove>(&TriggerPikeMove::point, "point", "where the spikes rise to")
            .add<TriggerPikeMove>(&TriggerPikeMove::timeMove, "timeMove", 0, 30, "seconds of the rise")
            .add<TriggerPikeMove>(&TriggerPikeMove::timeEffect, "timeEffect", 0, 30,
                                  "seconds from the step to the sound and dust")
            .check<TriggerPikeMove>([](const TriggerPikeMove& t) {
                // Stops at the first problem, so a zone lacking both references reports only
                // target.
                if (auto e = FieldChecks::required(t.target, "target", "the spikes it raises"); !e.empty())
                    return e;
                return FieldChecks::required(t.point, "point", "where the spikes rise to");
            }));
    // The two move times have a lower bound of 0.02 s while the rests may be 0. Even with each
    // time at its minimum, a lap of SpikeDam::cycle therefore waits 0.04 s in all, which keeps its
    // endless loop from spinning without a pause.
    classes.add<SpikeDam>(
        "SpikeDam", "a stamping crusher as big as its rectangle, between two heights forever",
        FieldTable()
            .add<SpikeDam>(&SpikeDam::pointStart, "pointStart", "its top height")
            .add<SpikeDam>(&SpikeDam::pointEnd, "pointEnd", "its bottom height")
            .add<SpikeDam>(&SpikeDam::timeMoveDown, "timeMoveDown", 0.02, 30, "seconds of the fall")
            .add<SpikeDam>(&SpikeDam::timeMoveUp, "timeMoveUp", 0.02, 60, "seconds of the rise")
            .add<SpikeDam>(&SpikeDam::timeDelayDown, "timeDelayDown", 0, 60, "seconds resting at the bottom")
            .add<SpikeDam>(&SpikeDam::timeDelayUp, "timeDelayUp", 0, 60, "seconds resting at the top")
            .add<SpikeDam>(&SpikeDam::timeDelayStart, "timeDelayStart", 0, 600,
                           "seconds before the first fall")
            .add<SpikeDam>(&SpikeDam::isDame, "isDame", "it hurts, shakes the camera and sounds")
            .check<SpikeDam>([](const SpikeDam& t) {
                // Both marks are demanded because cycle returns at its first test when either is
                // missing, and the crusher would then never move.
                if (auto e = FieldChecks::required(t.pointStart, "pointStart", "its top height"); !e.empty())
                    return e;
                return FieldChecks::required(t.pointEnd, "pointEnd", "its bottom height");
            }));
    // tartget and poinYStart stay out of the table since onCreate and onStart fill them. With no
    // reference for the map to supply, there is nothing to check.
    classes.add<SpikeTrapD>(
        "SpikeTrapD", "spikes as wide as the rectangle that sink and rise forever (on its bottom edge)",
        FieldTable()
            .add<SpikeTrapD>(&SpikeTrapD::timeMove, "timeMove", 0.02, 30, "seconds of each sink and rise")
            .add<SpikeTrapD>(&SpikeTrapD::timeDelayStart, "timeDelayStart", 0, 600,
                             "seconds before the first sink")
            .add<SpikeTrapD>(&SpikeTrapD::timeDelayUp, "timeDelayUp", 0, 60,
                             "seconds from the sink to the warning, plus 0.5")
            .add<SpikeTrapD>(&SpikeTrapD::timeDelayDown, "timeDelayDown", 0, 60, "seconds standing up"));
    // The burning and the dark time both start at 0.02 s; only the delay before the first beam may
    // be 0.
    classes.add<LazeIteam>(
        "LazeIteam", "a blinking laser along the long side of its rectangle",
        FieldTable()
            .add<LazeIteam>(&LazeIteam::timeStart, "timeStart", 0, 600, "seconds before the first beam")
            .add<LazeIteam>(&LazeIteam::timeDelayOn, "timeDelayOn", 0.02, 60, "seconds the beam burns")
            .add<LazeIteam>(&LazeIteam::timeDelayOff, "timeDelayOff", 0.02, 60, "seconds it is off"));
    // The route takes at most kMaxPoints entries, so its points run from point0 to point7. The
    // moving piece and idMove are not map fields.
    classes.add<SawMoveArowBox>(
        "SawMoveArowBox", "a saw travelling a closed route of points (point0, point1 …)",
        FieldTable()
            .add<SawMoveArowBox>(&SawMoveArowBox::timeMove, "timeMove", 0.05, 60, "seconds per leg")
            .add<SawMoveArowBox>(&SawMoveArowBox::point, "point", SawMoveArowBox::kMaxPoints,
                                 "a point of the route")
            .check<SawMoveArowBox>(
                [](const SawMoveArowBox& t) { return FieldChecks::route(t.point, "point", 1); }));
    // One number and no references, hence no check; a speed of 0 is within the range.
    classes.add<MoveToTarget>(
        "MoveToTarget", "a thorny ball that chases the hero from 1 s after the start",
        FieldTable().add<MoveToTarget>(&MoveToTarget::speed, "speed", 0, 50, "units per second"));
}

}  // namespace hazards
