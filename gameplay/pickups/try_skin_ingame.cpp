// SPDX-License-Identifier: MIT
#include "gameplay/pickups/try_skin_ingame.h"

#include <charconv>
#include <exception>

#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/pickups/pickup_models.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/player/skin_player.h"
#include "gameplay/story/trigger_zone.h"
#include "services/sdk/sdk.h"
#include "toolkit/events/event_dispatcher.h"

namespace gameplay {

// Sets up a stand that offers one randomly chosen locked skin on trial for a rewarded video. At
// the start setUp picks the id, builds its figure and freezes it; an exception or an empty choice
// switches the stand off. A player entering the trigger then starts the video, and an earned
// reward stores the id as the trial skin, announces it and hides the stand.
std::vector<int> TrySkinIngame::ParseList(const std::string& text) {
    std::vector<int> out;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        while (p < end && (*p == ',' || *p == ' ')) ++p;
        int v = 0;
        // On text that is no number nothing is consumed, and the skip to the next comma below
        // keeps the loop moving. One number counts per comma: "1, x,3" gives 1 and 3, "7 8,9"
        // gives 7 and 9.
        auto [next, ec] = std::from_chars(p, end, v);
        if (ec == std::errc()) out.push_back(v);
        p = next;
        while (p < end && *p != ',') ++p;
    }
    return out;
}

void TrySkinIngame::onCreate() {
    PickupModels::trialStand(object().scene(), object());
    TriggerZone::addTrigger(object());
}

void TrySkinIngame::onStart() {
    bool ok = false;
    try {
        ok = setUp();
    } catch (const std::exception& e) {
        engine::Log::warning("TrySkinIngame \"" + object().name() + "\": " + e.what());
    }
    if (!ok) object().setActive(false);
}

bool TrySkinIngame::setUp() {
    idSkinTry = ParseList(skinList);
    // A list written on the map wins; the SDK's values are used when it yields no ids.
    if (idSkinTry.empty())
        if (auto* sdk = engine().findFirst<services::SDK>()) idSkinTry = sdk->valueConfrig.idSkinTry;
    const data::Gamedata* gd = data::Gamedata::I();
    idSkin.clear();
    // Without Gamedata every candidate counts as locked.
    for (int s : idSkinTry)
        if (!gd || !gd->GetSkinUnlock(s)) idSkin.push_back(s);
    if (idSkin.empty()) return false;
    // The upper bound is exclusive, so the index fits the list, which the check above has shown
    // not to be empty.
    id = idSkin[static_cast<std::size_t>(engine().random().intExclusive(0, static_cast<int>(idSkin.size())))];
    if (!SkinModel::entry(id)) return false;
    engine::Object& model = SkinModel::build(object().scene(), &object(), id);
    // The stand shows the skin on offer, not the one the player wears.
    if (auto* dresser = model.getComponent<SkinPlayer>()) dresser->destroy();
    model.transform().setLocalPosition({0.0f, PickupModels::kStandTop, 0.0f});
    model.transform().setEulerAngles({0.0f, 180.0f, 0.0f});
    // Gathered from the figure alone, so DoRagdoll cannot switch off the stand's own trigger.
    std::vector<engine::Collider*> colliders;
    std::vector<engine::RigidBody*> bodies;
    model.getComponentsInChildren(colliders, true);
    model.getComponentsInChildren(bodies, true);
    for (auto* c : colliders) allCollider.emplace_back(c);
    for (auto* b : bodies) rigChill.emplace_back(b);
    DoRagdoll(false);
    return true;
}

// Switches the figure between limp and frozen. Colliders tagged Weapon or CheckAttack go the
// opposite way to the rest: with false, as setUp calls it, they are on and the others off.
void TrySkinIngame::DoRagdoll(bool isRagdoll) {
    for (auto& r : rigChill)
        if (engine::RigidBody* b = r.get()) {
            b->setUseGravity(isRagdoll);
            b->setConstraints(isRagdoll ? engine::ConstraintNone : engine::FreezeAll);
        }
    for (auto& c : allCollider)
        if (engine::Collider* col = c.get()) {
            const bool special =
                col->object().compareTag("Weapon") || col->object().compareTag("CheckAttack");
            col->setEnabled(special ? !isRagdoll : isRagdoll);
        }
}

void TrySkinIngame::onTriggerEnter(engine::Collider& other) {
    if (asking_ || id < 0 || !other.object().compareTag("Player")) return;
    services::SDK* sdk = engine().findFirst<services::SDK>();
    if (!sdk) return;
    // Set before the request, so entering again while the video is pending does not ask twice.
    asking_ = true;
    engine::WeakRef<TrySkinIngame> self(this);
    sdk->ShowReward(
        [self](bool earned) {
            TrySkinIngame* stand = self.get();
            if (!stand) return;
            // Cleared before the result is looked at, so a player who earned nothing can walk in
            // and try again.
            stand->asking_ = false;
            if (!earned) return;
            // Stored before the event is posted, so listeners can already read the new trial skin.
            if (data::Gamedata* gd = data::Gamedata::I()) gd->SetTrySkin(stand->id);
            toolkit::EventDispatcherExtension::PostEvent(*stand, toolkit::EventID::TrialSkin);
            stand->object().setActive(false);
        },
        services::RewardID::TrySkinInGame);
}

}  // namespace gameplay
