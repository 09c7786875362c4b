// SPDX-License-Identifier: MIT
#include "gameplay/spirit/spirits.h"

#include <algorithm>
#include <cmath>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "gameplay/spirit/bullet_player.h"
#include "gameplay/spirit/facing.h"
#include "gameplay/spirit/spirit_content.h"
#include "services/boot/data_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"

namespace gameplay {

// Runs the companion: it follows its anchor, keeps a list of targets inside its volume and shoots
// at one of them. Targets add and remove their own markers; a repeating search cleans the list and
// stores the chosen index in valueIdShoot. Each frame first moves the spirit and then runs the
// shot timer, which checks the line of fire before taking a bullet from the pool. Adding does not
// look for duplicates, so each add needs its own removal.
void Spirits::AddTargetShoot(TargetShoot* value) {
    targetShoot.emplace_back(value);
}

// Erases only the first match. A marker already being destroyed is left for FindTargetShoot, which
// drops the expired references.
void Spirits::RemoveTargetShoot(TargetShoot* value) {
    if (!value || value->destroyed()) return;
    auto it =
        std::find_if(targetShoot.begin(), targetShoot.end(), [&](const auto& w) { return w.get() == value; });
    if (it != targetShoot.end()) targetShoot.erase(it);
}

// Replaces the model, so it can be called again after the selection changes. An index outside the
// catalogue, negative ones included, falls back to the first entry.
void Spirits::SetSpiritSkin() {
    if (engine::Object* old = skin_.get()) old->destroy();
    skin_.reset();
    const data::SpiritInform* shown = nullptr;
    int selected = 0;
    if (data::Gamedata* gd = data::Gamedata::I()) selected = gd->SpiritSellect();
    if (auto* dm = services::DataManager::Instance()) {
        const auto& list = dm->spiritData.spiritInform;
        if (selected >= 0 && selected < static_cast<int>(list.size()))
            shown = &list[static_cast<std::size_t>(selected)];
        else if (!list.empty()) {
            engine::Log::warning("Spirits: no spirit " + std::to_string(selected) +
                                 " in the catalogue; showing the first");
            shown = &list.front();
        }
    }
    const std::string path = shown ? shown->spiritObj : std::string();
    // Shots glow 1.3 times as strongly as the model: Ember's red of 2.4 becomes 3.12.
    if (shown) shotGlow = spiritGlow(shown->name.c_str()) * 1.3f;
    if (path.empty()) {
        engine::Log::error("Spirits: the spirit catalogue is empty; no model");
        return;
    }
    engine::Object* model = engine::TemplateRegistry::instance().instantiate(
        path, transform().position(), transform().rotation(), &object());
    if (!model) return;
    model->transform().setLocalPosition(glm::vec3(0.0f));
    skin_ = model;
}

// Cleaning comes first because valueIdShoot is an index into the cleaned list, and the loop below
// dereferences every entry.
void Spirits::FindTargetShoot() {
    // Markers destroyed without leaving the volume (their object died) drop out here.
    std::erase_if(targetShoot, [](const engine::WeakRef<TargetShoot>& w) { return !w; });
    const std::size_t n = targetShoot.size();
    if (n == 0) {
        valueIdShoot = -1;
        return;
    }
    // A lone candidate is taken without measuring its distance; kSearchRange matters from two on.
    if (n == 1) {
        valueIdShoot = 0;
        return;
    }
    const glm::vec3 from = transform().position();
    // Stays -1 when all candidates lie beyond kSearchRange; one exactly at that range still
    // counts.
    int best = -1;
    float bestDistance = kSearchRange;
    for (std::size_t i = 0; i < n; ++i) {
        const TargetShoot* t = targetShoot[i].get();
        const float d = glm::distance(from, t->transform().position());
        if (d <= bestDistance) bestDistance = d, best = static_cast<int>(i);  // later wins ties
    }
    valueIdShoot = best;
}

engine::Object* Spirits::CheckCanShoot() const {
    // The list can shrink between two searches, so the stored index may be past its end.
    if (valueIdShoot < 0 || valueIdShoot >= static_cast<int>(targetShoot.size())) return nullptr;
    TargetShoot* t = targetShoot[static_cast<std::size_t>(valueIdShoot)].get();
    auto* physics = engine().system<engine::PhysicsWorld>();
    if (!t || !physics) return nullptr;
    const glm::vec3 from = transform().position();
    engine::RaycastHit hit;
    // Shootable hit boxes may be triggers; the terrain is solid.
    if (!physics->raycast(from, t->transform().position() - from, hit, engine::PhysicsWorld::kUnlimited,
                          layerShoot, true))
        return nullptr;
    // Whatever the ray meets first decides: terrain in front of the target means no shot.
    if (!hit.collider || hit.collider->object().layer() != gameplay::Layers::Shootable) return nullptr;
    return &t->object();
}

// The sign factors for x and z are drawn separately, so the point can fall on different sides of
// the two axes. The height is always between 0.4 and 0.9, which keeps the anchor above its
// parent's origin.
glm::vec3 Spirits::TargetPosition() {
    engine::Random& r = engine().random();
    const float x = r.floatInclusive(0.15f, 0.35f) *
                    static_cast<float>(coefficientRandom[static_cast<std::size_t>(r.intInclusive(0, 1))]);
    const float y = r.floatInclusive(0.4f, 0.9f);
    const float z = r.floatInclusive(0.15f, 0.35f) *
                    static_cast<float>(coefficientRandom[static_cast<std::size_t>(r.intInclusive(0, 1))]);
    return {x, y, z};
}

void Spirits::Shoot(float dt) {
    if (timeDelayShoot > 0.0f) {
        timeDelayShoot -= dt;
        return;
    }
    // Restarted before the checks, so an attempt without a target or a bullet also waits a full
    // interval.
    timeDelayShoot = kShootInterval;
    if (!isShoot_) return;
    engine::Object* aim = CheckCanShoot();
    if (!aim) return;
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("bulletShoot");
    auto* content = toolkit::ContentMgr::Instance();
    engine::Object* bullet =
        content ? content->GetItem(bulletKey, transform().position(), glm::quat(1, 0, 0, 0)) : nullptr;
    if (!bullet) return;
    faceTowards(bullet->transform(), aim->transform().position());
    if (auto* move = bullet->getComponent<BulletPlayer>()) {
        move->SetGlow(shotGlow);
        move->target = CheckCanShoot();
        // Needs the target set just above; without one it starts no curve.
        move->StartMove();
    }
}

void Spirits::onCreate() {
    if (!CheckInstance()) return;
    if (!enabled()) setVolume(false);  // not given yet: nothing enters the volume
}

void Spirits::onEnable() {
    setVolume(true);
}

void Spirits::onDisable() {
    setVolume(false);
}

void Spirits::setVolume(bool on) {
    // A destroyed component may still switch the volume off, but not on again.
    if (destroyed() && on) return;
    if (auto* volume = object().getComponent<engine::Collider>()) volume->setEnabled(on);
}

void Spirits::onStart() {
    pointMoveTarget = TargetPosition();
    invokeRepeating(kSearchInterval, kSearchInterval, [this] { FindTargetShoot(); });
    // While cantInsSpirit is set, whoever hands the spirit over has to call SetSpiritSkin.
    if (!cantInsSpirit) SetSpiritSkin();
}

// Moves two things: the spirit chases the anchor in world space, while the anchor drifts in its
// parent's local space between random points.
void Spirits::follow(float dt) {
    engine::Object* anchor = target.get();
    if (!anchor) return;
    engine::Transform& self = transform();
    const glm::vec3 to = anchor->transform().position();
    const glm::vec3 gap = to - self.position();
    const float d = glm::length(gap);
    // The speed grows with the gap, so the spirit eases in. With valueSpeed * dt at 0.1 it closes
    // a tenth of the gap; from 1 upwards it lands on the anchor. A zero gap also takes that
    // branch, which avoids dividing by zero.
    const float step = valueSpeed * d * dt;
    self.setPosition(step >= d ? to : self.position() + gap * (step / d));

    engine::Transform& a = anchor->transform();
    const glm::vec3 local = a.localPosition();
    const glm::vec3 toWander = pointMoveTarget - local;
    const float left = glm::length(toWander);
    if (left <= kWanderReach) {
        pointMoveTarget = TargetPosition();
    } else {
        // The drift has a constant speed, and a step longer than the rest of the way stops at the
        // point.
        const float move = kWanderSpeed * dt;
        a.setLocalPosition(move >= left ? pointMoveTarget : local + toWander * (move / left));
    }
}

void Spirits::onUpdate(float dt) {
    follow(dt);
    Shoot(dt);
}

}  // namespace gameplay
