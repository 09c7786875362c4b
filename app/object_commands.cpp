// SPDX-License-Identifier: MIT
#include "app/object_commands.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/object_describers.h"
#include "app/runner.h"
#include "enemies/bosses/boss_pattern.h"
#include "engine/character/character_motor.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/rigid_body.h"

namespace app {

namespace {

/// Numbers rounded to 1/10000 keep lines short and stable across tiny float differences.
double rounded(float v) {
    // Widening to double first keeps the scaling exact enough: 0.1f becomes about 0.10000000149,
    // times 10000 about 1000.0000149, rounds to 1000 and comes back as 0.1.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

// The three numbers become a JSON array in x, y, z order.
nlohmann::ordered_json vec(const glm::vec3& v) {
    return {rounded(v.x), rounded(v.y), rounded(v.z)};
}

void addPhysicsDescribers() {
    auto& d = ObjectDescribers::instance();
    // The registry is shared by the whole process, so a second runner finds the describers already
    // there. This one key stands for both describers below: if "physics" is registered, "boss" is
    // not added either.
    if (d.has("physics")) return;
    d.add("physics", [](const engine::Object& o, nlohmann::ordered_json& out) {
        // The motor is preferred: an object with both a motor and a rigid body reports the motor's
        // velocity. One with neither gets no extra fields.
        if (auto* motor = o.getComponent<engine::CharacterMotor>()) {
            out["velocity"] = vec(motor->velocity());
            out["grounded"] = motor->isGrounded();
            out["jumpCount"] = motor->jumpCount();
            out["falling"] = motor->isFalling();
        } else if (auto* rb = o.getComponent<engine::RigidBody>()) {
            out["velocity"] = vec(rb->velocity());
        }
    });
    // A boss fight is followed by its hearts and the skill it is in.
    d.add("boss", [](const engine::Object& o, nlohmann::ordered_json& out) {
        if (const auto* b = o.getComponent<enemies::BossPattern>()) {
            out["hearts"] = b->heart;
            out["skill"] = b->lastSkill;
            out["skillsStarted"] = b->skillsStarted;
            out["dead"] = b->isDeath;
        }
    });
}

}  // namespace

engine::Object* findAnyObject(const engine::Engine& engine, std::string_view nameOrPath) {
    for (const engine::Scene* s : {&engine.scenes().persistent(), &engine.scenes().active()})
        for (const auto& o : s->objects())
            if (!o->destroyed() && o->matchesPath(nameOrPath)) return o.get();
    return nullptr;
}

nlohmann::ordered_json describeObject(const engine::Object& o) {
    nlohmann::ordered_json j;
    j["name"] = o.name();
    j["active"] = o.activeInHierarchy();
    j["position"] = vec(o.transform().position());
    j["scale"] = vec(o.transform().localScale());
    // The describers run last and write into the same ordered object, so their fields follow the
    // four above. A describer that reuses one of those keys replaces its value in place.
    ObjectDescribers::instance().describe(o, j);
    return j;
}

// Each command here returns an empty string on success and an error text otherwise. The lambdas
// hold the runner by reference, so it must outlive them.
void addObjectCommands(Runner& runner) {
    addPhysicsDescribers();
    runner.add("print", [&runner](const Runner::Args& a, std::ostream& out) {
        if (a.size() != 1) return std::string("usage: print NAME");
        engine::Object* o = runner.engine().find(a[0]);
        if (!o) return "no active object \"" + a[0] + "\"";
        out << describeObject(*o).dump() << "\n";
        return std::string();
    });
    runner.add("expect-active", [&runner](const Runner::Args& a, std::ostream&) {
        if (a.size() != 2 || (a[1] != "true" && a[1] != "false"))
            return std::string("usage: expect-active NAME true|false");
        // Inactive objects count too, so that a misspelt name fails instead of reading as inactive.
        if (!findAnyObject(runner.engine(), a[0])) return "no object \"" + a[0] + "\"";
        // The object is known to exist by now, so finding no active one means it is inactive.
        const bool active = runner.engine().find(a[0]) != nullptr;
        const bool want = a[1] == "true";
        if (active == want) return std::string();
        return "expected \"" + a[0] + "\" to be " + (want ? "active" : "inactive") + ", it is " +
               (active ? "active" : "inactive");
    });
    // Set-up for a look at a far part of a scene: put the followed hero there, at rest.
    runner.add("place", [&runner](const Runner::Args& a, std::ostream&) {
        if (a.size() != 3) return std::string("usage: place NAME X Y");
        engine::Object* o = runner.engine().find(a[0]);
        if (!o) return "no active object \"" + a[0] + "\"";
        float x = 0.0f, y = 0.0f;
        try {
            x = std::stof(a[1]), y = std::stof(a[2]);
        } catch (const std::exception&) {
            return "place: not a number: " + a[1] + " " + a[2];
        }
        // std::stof reads "nan" and "inf" without throwing, so they are turned away here, before
        // the object is touched.
        if (!std::isfinite(x) || !std::isfinite(y)) return std::string("place: not a finite place");
        // Depth is kept, since the command takes only X and Y.
        o->transform().setPosition({x, y, o->transform().position().z});
        // Without this a falling character would carry its old speed to the new place.
        if (auto* motor = o->getComponent<engine::CharacterMotor>()) motor->setVelocity(glm::vec3(0.0f));
        if (auto* rb = o->getComponent<engine::RigidBody>()) rb->wakeUp();
        return std::string();
    });
}

}  // namespace app
