// SPDX-License-Identifier: MIT
#include "hazards/falling/trigger_fall.h"

#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "gameplay/level/map_shape.h"
#include "hazards/falling/block_fall_item.h"

namespace hazards {

// Runs the cycle of a crushing block: entry, wind-up, fall, thump, rest, rise. Each step starts
// the next through a delayed call or a tween's completion, and canMoveDown stays false from the
// entry until the rise has ended, so a second entry cannot start an overlapping cycle. The zone
// drives the block, while the block itself decides whom it crushes, by the isDame flag set here.
void TriggerFall::onCreate() {
    glm::vec2 size(2.0f, 3.0f);
    // Both sides must be set for the map's size to count: a 4 by 0 shape still gives 2 by 3.
    if (auto* shape = object().getComponent<gameplay::MapShape>())
        if (shape->size.x > 0.0f && shape->size.y > 0.0f) size = shape->size;
    object().addComponent<engine::BoxCollider>(glm::vec3(size, 1.0f)).setTrigger(true);
}

void TriggerFall::onStart() {
    engine::Object* block = target.get();
    if (!block) return;
    blockFallItem = block->getComponent<BlockFallItem>();
    if (BlockFallItem* b = blockFallItem.get()) particle = b->dust;
}

void TriggerFall::onTriggerEnter(engine::Collider& other) {
    if (!canMoveDown || !other.object().compareTag("Player")) return;
    canMoveDown = false;
    if (BlockFallItem* b = blockFallItem.get()) b->WindUp(kDelay);
    invoke(kDelay, [this] { Move(); });
}

void TriggerFall::Move() {
    canMoveDown = false;
    engine::Object* block = target.get();
    engine::Object* down = pointDown.get();
    auto* tweens = engine::TweenManager::current();
    if (!block || !down || !tweens) return;
    if (BlockFallItem* b = blockFallItem.get()) b->isDame = true;
    // Mark and block are compared in local coordinates, so they need the same parent space for the
    // block to land on the mark.
    tweens->move(*block, down->transform().localPosition(), timeMoveDown, engine::Space::Local)
        .ease(engine::Ease::Linear)
        .onComplete([this] { landed(); });
}

void TriggerFall::PlayEffect() {
    BlockFallItem* b = blockFallItem.get();
    if (b) b->playSound("boss1Wall");
    // Unlike the sound, the camera shake does not depend on the block being seen.
    Piece::shakeCamera(0.1f, 0.1f);
    if (engine::ParticleSystem* p = particle.get()) p->emit(30);
}

void TriggerFall::landed() {
    PlayEffect();
    invoke(timeDelay, [this] { rise(); });
}

void TriggerFall::rise() {
    // Cleared before the tween starts, so a rising block does not crush.
    if (BlockFallItem* b = blockFallItem.get()) b->isDame = false;
    engine::Object* block = target.get();
    engine::Object* up = pointUp.get();
    auto* tweens = engine::TweenManager::current();
    if (!block || !up || !tweens) return;
    tweens->move(*block, up->transform().localPosition(), timeMoveUp, engine::Space::Local)
        .ease(engine::Ease::Linear)
        .onComplete([this] { canMoveDown = true; });
}

}  // namespace hazards
