// SPDX-License-Identifier: MIT
#include "hazards/mechanisms/trigger_spring.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/level/map_shape.h"
#include "gameplay/spirit/spirits.h"
#include "hazards/mechanisms/door.h"
#include "hazards/mechanisms/spring_model.h"
#include "toolkit/events/event_dispatcher.h"

namespace hazards {

namespace {

/// The scene's spirit, also while its object is switched off (it waits for this spring).
gameplay::Spirits* findSpirits(engine::Scene& scene) {
    // Destroyed objects can still be in the list and are passed over; if there are several
    // spirits, the first in the list wins.
    for (const auto& o : scene.objects())
        if (!o->destroyed())
            if (auto* s = o->getComponent<gameplay::Spirits>()) return s;
    return nullptr;
}

}  // namespace

// Prepares the spring before play: places the shrine, adds the trigger zone and hides the two
// objects that onTriggerEnter later shows. The references to those objects must already be set
// here, or they stay visible from the start.
void TriggerSpring::onCreate() {
    float floor = 0.0f;
    glm::vec2 zone(1.6f, 2.0f);
    if (auto* shape = object().getComponent<gameplay::MapShape>()) {
        floor = -shape->size.y * 0.5f;
        // A point placed in the map has no area, so it keeps the default zone of 1.6 by 2.0
        // standing on the point.
        if (shape->size.x > 0.0f && shape->size.y > 0.0f) zone = shape->size;
    }
    // The spring itself stays in the level after the spirit has left it: it stands beside the
    // trigger rather than under it, and only its sparkles stop.
    engine::Object& shrine = object().scene().createObject("springShrine");
    shrine.transform().setPosition(transform().position() + glm::vec3(0.0f, floor, 0.0f));
    SpringModel::build(object().scene(), shrine);
    if (engine::Transform* t = shrine.transform().find("Model/Sparkles"))
        sparkles = t->object().getComponent<engine::ParticleSystem>();
    auto& box = object().addComponent<engine::BoxCollider>(glm::vec3(zone, 1.0f));
    box.setTrigger(true);
    box.setCenter({0.0f, floor + zone.y * 0.5f, 0.0f});
    if (engine::Object* d = dummy.get()) d->setActive(false);
    if (engine::Object* t = tutorial.get()) t->setActive(false);
}

void TriggerSpring::onStart() {
    if (!spi) spi = findSpirits(object().scene());
    gameplay::Spirits* s = spi.get();
    if (!s) {
        engine::Log::warning("TriggerSpring \"" + object().name() +
                             "\": the scene has no spirit to hand out");
        return;
    }
    s->SetSpiritSkin();
    // Only a spirit that is switched off is moved here; one already active stays where it is. In a
    // rectangle 2 high the floor is -1, so the spirit waits 0.3 above the centre.
    if (!s->enabled() || !s->object().activeInHierarchy()) {
        float floor = 0.0f;
        if (auto* shape = object().getComponent<gameplay::MapShape>()) floor = -shape->size.y * 0.5f;
        s->object().transform().setPosition(transform().position() +
                                            glm::vec3(0.0f, floor + kSpiritHover, 0.0f));
    }
}

void TriggerSpring::onTriggerEnter(engine::Collider& other) {
    if (isTrigger || !other.object().compareTag("Player")) return;
    // Marked first, so another entry while the steps below run cannot hand out the spirit twice.
    isTrigger = true;
    if (gameplay::Spirits* s = spi.get()) {
        // The object and the component can each be off, as onStart's test shows, so both are
        // switched on.
        s->object().setActive(true);
        s->setEnabled(true);
    }
    toolkit::EventDispatcherExtension::PostEvent(*this, toolkit::EventID::Tutorial, std::int32_t{3});
    if (engine::Object* d = dummy.get()) d->setActive(true);
    if (engine::Object* t = tutorial.get()) t->setActive(true);
    if (engine::ParticleSystem* p = sparkles.get()) p->stop();
    // Comes last, once this object has posted its event and woken the others. The shrine is not
    // its child and so stays visible.
    object().setActive(false);
}

void registerMechanismClasses(engine::ComponentClasses& classes) {
    // Door is the first class added below, so its presence stands for both.
    if (classes.find("Door")) return;
    classes.add<Door>("Door", "the level's exit: the hero stepping in wins", engine::FieldTable());
    // No check is attached: dummy and tutorial may stay empty, and the code tests each before
    // using it.
    classes.add<TriggerSpring>(
        "TriggerSpring", "the spring where the spirit waits; the hero stepping in receives it",
        engine::FieldTable()
            .add<TriggerSpring>(&TriggerSpring::dummy, "dummy", "a practice target shown then")
            .add<TriggerSpring>(&TriggerSpring::tutorial, "tutorial", "an object shown then"));
}

}  // namespace hazards
