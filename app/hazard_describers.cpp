// SPDX-License-Identifier: MIT
#include "app/hazard_describers.h"

#include "app/object_describers.h"
#include "engine/core/object.h"
#include "hazards/falling/block_fall_item.h"
#include "hazards/falling/falling_item.h"
#include "hazards/falling/trigger_fall.h"
#include "hazards/movers/auto_move_loop.h"
#include "hazards/plates/swich_falling.h"
#include "hazards/plates/swich_floor.h"
#include "hazards/traps/laze_iteam.h"
#include "hazards/traps/move_to_target.h"
#include "hazards/traps/spike_dam.h"
#include "hazards/traps/trigger_pike_move.h"

namespace app {

// Registers one describer that probes an object for each hazard component and writes that
// component's state into the JSON. An absent component adds no key. The tests are independent and
// some share a key ("crushing", "pressedBy"), so on an object with both components the later test
// overwrites the earlier one.
void addHazardDescribers() {
    ObjectDescribers::instance().add("hazards", [](const engine::Object& o, nlohmann::ordered_json& out) {
        if (const auto* f = o.getComponent<hazards::FallingItem>()) out["fallen"] = f->isFalling;
        if (const auto* b = o.getComponent<hazards::BlockFallItem>()) out["crushing"] = b->isDame;
        if (const auto* t = o.getComponent<hazards::TriggerFall>()) out["armed"] = t->canMoveDown;
        // Both flags must be set: with isDame on but isMoveDown off, this reports false.
        if (const auto* d = o.getComponent<hazards::SpikeDam>()) out["crushing"] = d->isMoveDown && d->isDame;
        if (const auto* p = o.getComponent<hazards::SwichFalling>()) {
            out["pressedBy"] = p->valueTrigger;
            out["dropped"] = p->isPush;
        }
        if (const auto* p = o.getComponent<hazards::SwichFloor>()) out["pressedBy"] = p->valueTrigger;
        if (const auto* t = o.getComponent<hazards::TriggerPikeMove>()) out["fired"] = t->isMove;
        if (const auto* m = o.getComponent<hazards::AutoMoveLoop>()) out["direction"] = m->directionMove;
        if (const auto* c = o.getComponent<hazards::MoveToTarget>()) out["chasing"] = c->canMove;
        // The pointer is tested first, so a component without its laze object reports false.
        if (const auto* l = o.getComponent<hazards::LazeIteam>())
            out["burning"] = l->laze && l->laze->activeSelf();
        // Written for any object with a parent, hazard or not; a root object gets no such key.
        if (auto* parent = o.transform().parent()) out["parent"] = parent->object().name();
    });
}

}  // namespace app
