// SPDX-License-Identifier: MIT
#include "hazards/falling/falling_classes.h"

#include "engine/tiled/component_classes.h"
#include "hazards/common/field_checks.h"
#include "hazards/falling/block_fall_item.h"
#include "hazards/falling/falling_item.h"
#include "hazards/falling/trigger_fall.h"

namespace hazards {

// Makes the falling pieces known to the map loader by name, each with a help text and its editable
// fields. TriggerFall also gets a check of its references, because its cycle needs a block and two
// marks to move between.
void registerFallingClasses(engine::ComponentClasses& classes) {
    // FallingItem stands for all three classes: they are added together, so finding it means a
    // repeated call has nothing left to do.
    if (classes.find("FallingItem")) return;
    using engine::FieldTable;
    classes.add<FallingItem>(
        "FallingItem", "a loose floor as big as its rectangle: a touch of the hero or a box drops it",
        FieldTable().add<FallingItem>(&FallingItem::canReset, "canReset", "a revive puts it back"));
    // The block has no fields of its own; its timing and marks belong to the TriggerFall.
    classes.add<BlockFallItem>(
        "BlockFallItem", "a crushing block as big as its rectangle, moved by the TriggerFall that targets it",
        FieldTable());
    classes.add<TriggerFall>(
        "TriggerFall", "the zone that drops a crushing block when the hero steps in",
        FieldTable()
            .add<TriggerFall>(&TriggerFall::target, "target", "the crushing block (a BlockFallItem)")
            .add<TriggerFall>(&TriggerFall::pointDown, "pointDown", "where the block's centre lands")
            .add<TriggerFall>(&TriggerFall::pointUp, "pointUp", "where the block's centre rests, armed")
            .add<TriggerFall>(&TriggerFall::timeMoveDown, "timeMoveDown", 0.02, 30, "seconds of the fall")
            .add<TriggerFall>(&TriggerFall::timeMoveUp, "timeMoveUp", 0.02, 60, "seconds of the rise")
            .add<TriggerFall>(&TriggerFall::timeDelay, "timeDelay", 0, 60, "seconds resting at the bottom")
            .check<TriggerFall>([](const TriggerFall& t) {
                // Checks run in order and the first failure is returned, so a zone lacking both
                // target and pointUp reports only target. The class is tested too, since the block
                // must carry a BlockFallItem to crush.
                if (auto e = FieldChecks::requiredOf<BlockFallItem>(t.target, "target", "the crushing block",
                                                                    "BlockFallItem");
                    !e.empty())
                    return e;
                if (auto e = FieldChecks::required(t.pointDown, "pointDown", "the block's bottom mark");
                    !e.empty())
                    return e;
                // The last check's result is the answer: an empty string means that the whole zone
                // passes.
                return FieldChecks::required(t.pointUp, "pointUp", "the block's top mark");
            }));
}

}  // namespace hazards
