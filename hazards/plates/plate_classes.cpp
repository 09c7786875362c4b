// SPDX-License-Identifier: MIT
#include "hazards/plates/plate_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/common/field_checks.h"
#include "hazards/falling/falling_item.h"
#include "hazards/plates/push_box.h"
#include "hazards/plates/swich_falling.h"
#include "hazards/plates/swich_floor.h"

namespace hazards {

// Makes the crate and the two plates known to the map loader, each with a name, a description and
// a table of fields. A table's check looks at a filled-in component and returns an error text, or
// an empty string when the fields are usable.
void registerPlateClasses(engine::ComponentClasses& classes) {
    // One name stands for the whole set: all three are added together, so finding this one means a
    // repeat call.
    if (classes.find("SwichFalling")) return;
    using engine::FieldTable;
    classes.add<PushBox>("Box", "a crate the hero pushes, pulls and holds (its smaller side is its size)",
                         FieldTable());
    classes.add<SwichFalling>(
        "SwichFalling", "a pressure plate (on its rectangle's bottom) that drops an object once",
        FieldTable()
            .add<SwichFalling>(&SwichFalling::target, "rig", "what it drops: a FallingItem or a Box")
            .check<SwichFalling>([](const SwichFalling& t) {
                // Has to come first, because the component test below dereferences the target.
                if (auto e = FieldChecks::required(t.target, "rig", "what it drops"); !e.empty()) return e;
                if (!t.target->getComponent<FallingItem>() && !t.target->getComponent<PushBox>())
                    return "field \"rig\": object \"" + t.target->name() +
                           "\" is neither a FallingItem nor a Box";
                return std::string();
            }));
    classes.add<SwichFloor>(
        "SwichFloor", "a pressure plate (on its rectangle's bottom) that slides a floor while pressed",
        FieldTable()
            .add<SwichFloor>(&SwichFloor::target, "target", "the floor it moves")
            .add<SwichFloor>(&SwichFloor::point, "point", "where the floor's centre goes while pressed")
            .check<SwichFloor>([](const SwichFloor& t) {
                // A missing target is reported before a missing point, so a plate lacking both
                // shows one error at a time.
                if (auto e = FieldChecks::required(t.target, "target", "the floor it moves"); !e.empty())
                    return e;
                return FieldChecks::required(t.point, "point", "where the floor goes");
            }));
}

}  // namespace hazards
