// SPDX-License-Identifier: MIT
#include "enemies/bosses/boss_pattern.h"

#include <glm/gtc/quaternion.hpp>

#include "enemies/bosses/boss_ui.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "gameplay/layers/layers.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/events/event_dispatcher.h"

namespace enemies {

// Runs a boss's fight as a chain of skills: after a first delay one is drawn at random and started
// as a routine, and a routine that goes through Charge starts the next when its turn is over.
// BuildBody prepares what the chain uses, seeding the draws and setting the animator, the health
// bar and the boss UI. TakeDame breaks the chain once the heart is used up.
void BossPattern::onStart() {
    EnemyBase::onStart();
    invoke(firstSkillDelay(), [this] { StratSKill(); });
}

void BossPattern::StratSKill() {
    if (isDeath) return;
    // Both ends are included, so a skillCount() of 3 draws 1, 2 or 3, and the same skill may come
    // twice running. 0 is left out because it means idle to the animator.
    lastSkill = Dice().intInclusive(1, skillCount());
    ++skillsStarted;
    startRoutine(Skill(lastSkill));
}

// Handed out by reference so that each draw advances the one stream; a copy would repeat its
// numbers.
engine::Random& BossPattern::Dice() {
    return draws_;
}

void BossPattern::TakeDame() {
    if (heart <= 0) {
        for (auto& c : collider)
            if (engine::Object* o = c.get()) o->setActive(false);
        DeathAnimator();
        // Stopped before DeathCleanup, so that no skill routine resumes and brings back what the
        // cleanup has put away.
        stopAllRoutines();
        DeathCleanup();
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::BossDeath, this);
    }
    EnemyBase::TakeDame();
    // The casts avoid whole-number division: 30 of 40 gives 0.75, not 0.
    const float f = totalHeart > 0 ? static_cast<float>(heart) / static_cast<float>(totalHeart) : 0.0f;
    if (engine::Image* bar = bossHeartBar.get()) bar->setFillAmount(f);
    if (BossUI* ui = bossUI.get()) ui->Hit();
}

void BossPattern::DeathAnimator() {
    if (engine::Animator* a = anim.get()) a->setEnabled(false);
}

// Only the distance to point1 decides: within kNearPoint1 the run goes to point2, and from
// anywhere else, mid-arena included, to point1.
engine::Object* BossPattern::ChargeTarget() const {
    engine::Object* a = point1.get();
    engine::Object* b = point2.get();
    if (!a || !b) return nullptr;
    const float d = glm::length(transform().position() - a->transform().position());
    return d <= kNearPoint1 ? b : a;
}

// Charge reads isLeft for its turn once runWait is over, so this has to have run by then, and just
// once per charge: a second call would flip the side back.
void BossPattern::EndCharge() {
    SetSkill(0);
    if (engine::Object* gore = effectGore.get()) {
        if (auto* ps = gore->getComponent<engine::ParticleSystem>()) ps->stop();
        gore->setActive(false);
    }
    isLeft = !isLeft;
}

// The waits run on their own clock, not on the tweens' ends. With run 1, runWait 1.5, turn 0.5 and
// afterTurn 1, the boss arrives at 1 s, turns from 1.5 to 2 and starts its next skill at 2.5, all
// after windUp.
engine::Routine BossPattern::Charge(float windUp, void (BossPattern::*arrived)(), float run, float runWait,
                                    float turn, float afterTurn) {
    if (windUp > 0.0f) co_await engine::wait(windUp);
    if (engine::Object* gore = effectGore.get()) {
        gore->setActive(true);
        if (auto* ps = gore->getComponent<engine::ParticleSystem>()) ps->play();
    }
    auto* tweens = engine::TweenManager::current();
    if (engine::Object* to = ChargeTarget(); to && tweens) {
        glm::vec3 end = to->transform().position();
        // Keeps the boss at its own depth even if the marker stands at another z.
        end.z = transform().position().z;
        // Not linked to the routine: a boss killed mid-run still slides to the wall. Linked to
        // the boss, a capture of `this` alone stays in std::function's own storage.
        arrived_ = arrived;
        tweens->move(object(), end, run)
            .ease(engine::Ease::Linear)
            .onComplete([this] { (this->*arrived_)(); })
            .linkTo(*this);
    }
    co_await engine::wait(runWait);
    if (engine::Animator* a = anim.get()) a->setBool("IsRotate", true);
    const float from = yaw_, to = FacingYaw(isLeft);
    // Ends an earlier turn first, as two tweens would both write yaw_.
    turn_.kill();
    if (tweens)
        turn_ =
            tweens
                ->value(from, to, turn,
                        [this](float y) {
                            yaw_ = y;
                            transform().setLocalRotation(glm::angleAxis(glm::radians(y), glm::vec3(0, 1, 0)));
                        })
                .onComplete([this] {
                    if (engine::Animator* a = anim.get()) a->setBool("IsRotate", false);
                })
                .linkTo(*this);
    co_await engine::wait(afterTurn);
    StratSKill();
}

void BossPattern::SetSkill(int n) {
    if (engine::Animator* a = anim.get()) a->setInteger("Skill", n);
}

void BossPattern::Voice(const char* clip) {
    if (auto* audio = toolkit::AudioManager::Instance()) audio->Shot(clip);
}

void BossPattern::Warn() {
    if (BossUI* ui = bossUI.get()) ui->PlayAudio();
}

void BossPattern::BuildBody(glm::vec3 size, std::shared_ptr<const engine::AnimatorController> controller,
                            const char* name) {
    // Gives the boss a random stream of its own, seeded by one draw from the engine's.
    draws_.setSeed(static_cast<std::uint64_t>(engine().random().unit() * 9007199254740992.0));
    object().setTag("Enemies");
    object().setLayer(gameplay::Layers::Shootable);
    engine::RigidBody::Settings s;
    // Tweens place the body, so physics must not push it or let it fall.
    s.kinematic = true;
    s.useGravity = false;
    object().addComponent<engine::RigidBody>(s);
    // Raised by half its height so the box stands on the origin: a height of 4.4 is centred at
    // 2.2.
    object().addComponent<engine::BoxCollider>(size).setCenter({0.0f, size.y * 0.5f, 0.0f});
    auto& animator = object().addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    anim = &animator;
    BossUI& ui = BossUI::Build(object().scene(), name);
    bossUI = &ui;
    bossHeartBar = ui.bossHeartBar;
    // Lets a clip's "PlayAudio" event sound the same warning as Warn().
    animator.bindEvent("PlayAudio", ui, &BossUI::PlayAudio);
}

}  // namespace enemies
