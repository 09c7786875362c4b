// SPDX-License-Identifier: MIT
#include "gameplay/player/player.h"

#include <algorithm>
#include <array>

#include "adapters/settings/settings.h"
#include "data/progress/gamedata.h"
#include "enemies/base/enemy_base.h"
#include "engine/animation/animator.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/template_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "gameplay/camera/camera_lead.h"
#include "gameplay/camera/level_framing.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/player/character_animation.h"
#include "gameplay/player/hero_host.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/player/skin_player.h"
#include "gameplay/player/skin_rig.h"
#include "gameplay/spirit/spirits.h"
#include "services/boot/load_scene_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace gameplay {

namespace {

/// Levels whose death restarts the whole level instead of a revive.
bool restartsOnDeath(int level) {
    return level == 30 || level == 38 || level == 56;
}

// Keeps the spirit and the camera from following a hero who is about to go. The next hero's
// onStart() gives the camera a target again.
void clearFollowers(engine::Engine& e) {
    // A level without the spirit yet is normal: none is made here.
    if (auto* spirits = e.findFirst<Spirits>()) spirits->target.reset();
    if (auto* cam = e.findFirst<SimpleCameraController>()) cam->target.reset();
}

void takeFx(const char* key, const glm::vec3& at, const glm::quat& rot = glm::quat(1, 0, 0, 0)) {
    if (auto* content = toolkit::ContentMgr::Instance()) content->GetItem(key, at, rot);
}

}  // namespace

void Player::onCreate() {
    // A ragdoll root that is already set means a model is in place, so no second one is made.
    if (!ragdollPlayer) {
        const int skin = SkinPlayer::CurrentSkin();
        const std::string path = SkinModel::templateOf(SkinModel::entry(skin));
        engine::Object* model = nullptr;
        if (engine::TemplateRegistry::instance().has(path))
            model = engine::TemplateRegistry::instance().instantiate(path, transform().position(),
                                                                     glm::quat(1, 0, 0, 0), &object());
        // Covers both a template that is not registered and an instantiation that gave nothing.
        if (!model) model = &SkinModel::build(object().scene(), &object(), skin);
        // The template was placed by world position; zeroing the local values seats the model
        // exactly on the hero, whichever way he faces.
        model->transform().setLocalEulerAngles({0, 0, 0});
        model->transform().setLocalPosition({0, 0, 0});
        // Without a SkinRig the ragdoll root stays empty, which the methods using it test for.
        if (auto* skinRig = model->getComponent<SkinRig>()) {
            ragdollPlayer = skinRig->hip;
            if (CharacterAnimation* ca = characterAnim.get()) {
                ca->anim = skinRig->anim;
                ca->modelCharacter = model;
            }
        }
    }
    rig = object().getComponent<engine::RigidBody>();
}

void Player::onEnable() {
    SetTargetCamPosition();
    toolkit::EventDispatcher::RegisterListener(toolkit::EventID::TrialSkin,
                                               toolkit::EventListener::bind(*this, &Player::OnTrialSkin));
}

void Player::onDisable() {
    // The binding must name the same object and method as in onEnable() to match the listener
    // registered there.
    toolkit::EventDispatcher::RemoveListener(toolkit::EventID::TrialSkin,
                                             toolkit::EventListener::bind(*this, &Player::OnTrialSkin));
}

void Player::OnTrialSkin(engine::Component*, const toolkit::EventParam&) {
    ChangeSkin();
}

void Player::SetTargetCamPosition() {
    engine::Object* t = targetCamera.get();
    if (!t) return;
    // CameraLead holds a height of its own, so the anchor and the component must both get the same
    // value.
    const float above = LevelFraming::kAimAbove + (object().scene().name() == "Level_60" ? 1.0f : 0.0f);
    t->transform().setLocalPosition({0, above, 0});
    if (auto* lead = t->getComponent<CameraLead>()) lead->above = above;
}

void Player::onStart() {
    if (!rig) rig = object().getComponent<engine::RigidBody>();
    // Cleared first so that the lists hold just the parts of the present model.
    allCollider.clear();
    rigChill.clear();
    if (engine::Object* root = ragdollPlayer.get()) {
        std::vector<engine::Collider*> colliders;
        root->getComponentsInChildren(colliders, true);
        for (auto* c : colliders) allCollider.emplace_back(c);
        std::vector<engine::RigidBody*> bodies;
        root->getComponentsInChildren(bodies, true);
        for (auto* b : bodies) rigChill.emplace_back(b);
    }
    if (auto* cam = engine().findFirst<SimpleCameraController>()) cam->target = targetCamera;
    if (HeroHost* host = HeroHost::Live()) host->OnHeroReady(*this);
    // Has to follow the filling of the two lists, since it works only on what they hold.
    DoRagdoll(false);
    // A new hero (the level's first, a revive, a skin change) shows his full hearts on the HUD.
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateHeart, this,
                                        static_cast<std::int32_t>(heart));
}

void Player::DoRagdoll(bool isRagdoll) {
    // While alive the limbs' bodies are also switched off: the model's parts then simply follow
    // the animation and the hero, and the physics carries no idle bodies.
    for (auto& ref : rigChill)
        if (engine::RigidBody* b = ref.get()) {
            b->setUseGravity(isRagdoll);
            b->setConstraints(isRagdoll ? engine::ConstraintNone : engine::FreezeAll);
            b->setEnabled(isRagdoll);
        }
    for (auto& ref : allCollider)
        if (engine::Collider* c = ref.get()) {
            const engine::Object& o = c->object();
            // These two tags work the other way round: on while he lives, off once he is a
            // ragdoll.
            const bool keptWhileAlive = o.compareTag("Weapon") || o.compareTag("CheckAttack");
            c->setEnabled(keptWhileAlive ? !isRagdoll : isRagdoll);
        }
    isCanRagdoll = true;
    // Runs for DoRagdoll(false) as well; the gravity test in AddForce() then keeps the limbs
    // attached.
    AddForce();
}

void Player::AddForce() {
    engine::Object* root = ragdollPlayer.get();
    if (!root) return;
    const glm::vec3 throwV(-15.0f, 20.0f, 0.0f);
    auto* rootBody = root->getComponent<engine::RigidBody>();
    if (rootBody) rootBody->setVelocity(throwV);
    // Once the ragdoll is loose in the world, its limbs fly apart a little and tumble.
    if (scattered_ || root->transform().parent() || !rootBody || !rootBody->useGravity()) return;
    // Set once the root has a body with gravity and no parent, so a second call cannot scatter the
    // limbs again.
    scattered_ = true;
    engine::Random& rnd = engine().random();
    rootBody->setAngularVelocity(rnd.floatInclusive(4.0f, 8.0f));
    for (auto& ref : rigChill) {
        engine::RigidBody* b = ref.get();
        if (!b || b == rootBody) continue;
        // A limb taken out of the hierarchy no longer goes with the root, which is why
        // destroyRagdoll() also walks rigChill.
        b->transform().setParent(nullptr, true);
        // The factor scales the common throw: 0.75 gives (-11.25, 15) and 1.05 gives (-15.75, 21),
        // before up to 3 either way in x and -2 to 4 in y are added.
        b->setVelocity(throwV * rnd.floatInclusive(0.75f, 1.05f) +
                       glm::vec3(rnd.floatInclusive(-3.0f, 3.0f), rnd.floatInclusive(-2.0f, 4.0f), 0));
        b->setAngularVelocity(rnd.floatInclusive(-14.0f, 14.0f));
    }
}

int Player::dameOf(const engine::Object& other) {
    // Looks up through the parents because the collider that was hit may sit on a child of the
    // enemy.
    if (auto* enemy = other.getComponentInParent<enemies::EnemyBase>()) return enemy->dame;
    engine::Log::warning("Player: \"" + other.name() +
                         "\" is tagged Enemies but has no EnemyBase; it costs 1 heart");
    return 1;
}

void Player::knockBack(const engine::Collider& other) {
    // Up and away from what hit him, never down into it: spikes he fell on throw him up clear of
    // them, so that he lands blinking and can jump out.
    glm::vec2 lo, hi;
    other.bounds(lo, hi);
    // Bounds without width say nothing about sides, so the object's position stands in as a single
    // point.
    if (hi.x <= lo.x) lo = hi = glm::vec2(other.object().transform().position());
    const glm::vec3 at = transform().position();
    // Spikes from x = 4 to 6 have their middle at 5; a hero at 4.5 has them on his right and is
    // thrown left by the negative forceX.
    const bool onHisRight = (lo.x + hi.x) * 0.5f > at.x;
    const bool underFeet = hi.y <= at.y + kUnderFeet;
    const glm::vec3 v(onHisRight ? forceX : -forceX, underFeet ? kThrowUpSpeed : kKnockUpSpeed, 0.0f);
    // The body is thrown directly only when the motor is absent or inactive.
    if (engine::CharacterMotor* motor = myCharacter.get(); motor && motor->isActiveAndEnabled())
        motor->knock(v);
    else if (engine::RigidBody* body = rig.get())
        body->setVelocity(v);
}

bool Player::hurts(const engine::Object& other) {
    if (other.compareTag("Spike")) return true;
    if (!other.compareTag("Enemies")) return false;
    const auto* enemy = other.getComponentInParent<enemies::EnemyBase>();
    // A dead enemy does no harm, but an object tagged Enemies without an EnemyBase still does.
    return !enemy || !enemy->isDeath;
}

void Player::touching(engine::Collider& other, bool on) {
    // Drops references to colliders destroyed while he touched them, before the list is used.
    std::erase_if(touching_, [](const engine::WeakRef<engine::Collider>& c) { return !c; });
    if (on) {
        touching_.emplace_back(&other);
        return;
    }
    // Removes one entry per exit. Since each enter adds one without looking for duplicates, a
    // collider entered twice stays until it has been left twice.
    auto it =
        std::find_if(touching_.begin(), touching_.end(), [&](const auto& c) { return c.get() == &other; });
    if (it != touching_.end()) touching_.erase(it);
}

void Player::hitBy(engine::Collider& other) {
    if (isDeath || IsHurt()) return;
    const engine::Object& o = other.object();
    const int dame = o.compareTag("Enemies") ? dameOf(o) : 1;
    // Comes before Death(), which disables the motor on the last heart; afterwards knockBack()
    // would no longer go through it.
    knockBack(other);
    Death(dame);
    // A hit that killed him starts no blinking: the ragdoll must stay visible.
    if (isDeath) return;
    hurtLeft_ = kHurtSeconds;
    const auto* settings = engine().system<adapters::Settings>();
    // Without a settings system the normal blink rate is used. The rate is set before start() so
    // that the whole blink runs at it.
    blink_.setGentle(settings && settings->fewerFlashes());
    blink_.start(object());
}

void Player::onUpdate(float dt) {
    if (!IsHurt()) return;
    // Dying during the blink ends it at once, so that stop() below shows the renderers again.
    hurtLeft_ = isDeath ? 0.0f : hurtLeft_ - dt;
    if (hurtLeft_ > 0.0f) {
        blink_.step(hurtLeft_);
        return;
    }
    hurtLeft_ = 0.0f;
    blink_.stop();
    // Still on the spikes (or in the bee) when the blinking ends: it bites again.
    for (const auto& ref : touching_)
        if (engine::Collider* c = ref.get(); c && c->isActiveAndEnabled() && hurts(c->object())) {
            // hurts() is asked again above because an enemy may have died since he touched it. One
            // hazard is enough, as its hit starts a new hurt time.
            hitBy(*c);
            break;
        }
}

void Player::onCollisionEnter(const engine::Collision& c) {
    if (isDeath || !c.collider || !hurts(*c.object)) return;
    // Recorded before hitBy(), which ignores the contact while he is still hurt; onUpdate() finds
    // it here when that time runs out.
    touching(*c.collider, true);
    hitBy(*c.collider);
}

// Leaving a hazard does not stop the jump: the knock-back has ended the jump it interrupted, and
// a jump that leaves the spikes is the player's own, which must carry him out of the pit.
void Player::onCollisionExit(const engine::Collision& c) {
    if (c.collider) touching(*c.collider, false);
}

void Player::onTriggerEnter(engine::Collider& other) {
    if (isDeath || !hurts(other.object())) return;
    touching(other, true);
    hitBy(other);
}

void Player::onTriggerExit(engine::Collider& other) {
    // Needs no test of tag or state: a collider that was not recorded is simply not found.
    touching(other, false);
}

void Player::Death(int dame) {
    if (isDeath) return;
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot("takeDame");
    const glm::vec3 chest = transform().position() + glm::vec3(0, 1.1f, 0);
    takeFx("bloobFx", chest);
    // Can go below zero: 1 heart and a hit of 3 give -2, and that number is posted as it is.
    heart -= dame;
    toolkit::EventDispatcher::PostEvent(toolkit::EventID::UpdateHeart, this,
                                        static_cast<std::int32_t>(heart));
    if (heart > 0) return;
    becomeRagdoll();
    takeFx("SkullDeathFx", chest);
    // The hero object must last through the delay, since the callback uses it; Revivel() destroys
    // it at the end.
    invoke(kReviveDelay, [this] { Revivel(); });
}

void Player::becomeRagdoll() {
    if (engine::RigidBody* body = rig.get()) {
        // Stops the hero's own body where it is; from here on the detached ragdoll does the
        // moving.
        body->setVelocity(glm::vec3(0.0f));
        body->setConstraints(engine::FreezeAll);
    }
    clearFollowers(engine());
    // From here on hits, further deaths and skin changes are turned away by their isDeath tests.
    isDeath = true;
    if (CharacterAnimation* ca = characterAnim.get())
        if (engine::Animator* a = ca->anim.get()) a->setEnabled(false);
    // Must happen before DoRagdoll(true): AddForce() scatters the limbs only when the root has no
    // parent.
    if (engine::Object* root = ragdollPlayer.get()) root->transform().setParent(nullptr, true);
    if (engine::CharacterMotor* motor = myCharacter.get()) motor->setEnabled(false);
    DoRagdoll(true);
}

void Player::Revivel() {
    HeroHost* lm = HeroHost::Live();
    // The level being played decides, not the frontier: a replay of a restart level restarts it.
    const int level =
        lm ? lm->Level() : services::LoadSceneManager::LevelOfBuildIndex(object().scene().buildIndex());
    data::Gamedata* gd = data::Gamedata::I();
    // Comes first, so these levels restart whatever lives or checkpoint he has.
    if (restartsOnDeath(level)) {
        if (auto* loader = services::LoadSceneManager::Instance())
            loader->LoadScene(services::LoadSceneManager::LevelSceneName(level));
    } else if (gd && gd->Life() > 0) {
        if (lm) lm->Revivel();
    } else if (lm && lm->ReachedCheckPoint()) {
        // Reached with no life left, or without save data: a checkpoint brings up the popup, and
        // without one the host revives him directly.
        toolkit::CanvasManager::Push("Popup/RevivePopup");
    } else if (lm) {
        lm->Revivel();
    }
    // The ragdoll was detached from the hero, so destroying his object alone would leave it in the
    // scene.
    destroyRagdoll();
    object().destroy();
}

void Player::ChangeSkin() {
    if (isDeath) return;
    takeFx("changeSkinFx", transform().position(), glm::quat(glm::radians(glm::vec3(-90.0f, 0.0f, 0.0f))));
    // Takes the old hero out of play before the new one is made: it marks him dead, frees the
    // camera and spirit targets and disables his motor.
    becomeRagdoll();
    // Called while this object still exists, because the new hero is to appear where the old one
    // stands.
    if (HeroHost* host = HeroHost::Live()) host->TrySkinInGame();
    destroyRagdoll();
    object().destroy();
}

void Player::destroyRagdoll() {
    for (auto& ref : rigChill)
        if (engine::RigidBody* b = ref.get()) b->object().destroy();
    if (engine::Object* root = ragdollPlayer.get()) root->destroy();
}

}  // namespace gameplay
