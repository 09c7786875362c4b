// SPDX-License-Identifier: MIT
#include "app/spirit_commands.h"

#include <cstdint>
#include <ostream>
#include <string>

#include "app/object_describers.h"
#include "app/runner.h"
#include "engine/core/engine.h"
#include "gameplay/controls/button_controller.h"
#include "gameplay/spirit/practice_target.h"
#include "gameplay/spirit/spirits.h"
#include "toolkit/events/event_dispatcher.h"

namespace app {

namespace {

// Adds the `spawn-target` and `tutorial` commands and a describer that reports the state of
// spirit-related components. Arguments pass through parseFloat, which needs the whole text to be a
// number; std::stof throws on text without a number or out of range, and the catch turns that into
// false.
bool parseFloat(const std::string& s, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

}  // namespace

void addSpiritCommands(Runner& runner) {
    runner.add("spawn-target", [](const Runner::Args& a, std::ostream&) {
        float x = 0, y = 0;
        if (a.size() != 2 || !parseFloat(a[0], x) || !parseFloat(a[1], y))
            return std::string("usage: spawn-target X Y");
        // The engine and its active scene are looked up when the command runs, so the target lands
        // in the scene that is active then.
        engine::Engine* e = engine::Engine::current();
        if (!e) return std::string("no engine");
        gameplay::PracticeTarget::build(e->scenes().active(), {x, y, 0.0f});
        return std::string();
    });
    runner.add("tutorial", [](const Runner::Args& a, std::ostream&) {
        float id = 0;
        if (a.size() != 1 || !parseFloat(a[0], id)) return std::string("usage: tutorial ID");
        // The payload is posted as a 32-bit integer, so "3", parsed as 3.0, goes out as 3.
        toolkit::EventDispatcher::PostEvent(toolkit::EventID::Tutorial, nullptr,
                                            static_cast<std::int32_t>(id));
        return std::string();
    });
    // Each component is looked up on its own, so an object reports fields only for those it
    // carries.
    ObjectDescribers::instance().add("spirit", [](const engine::Object& o, nlohmann::ordered_json& out) {
        if (auto* t = o.getComponent<gameplay::PracticeTarget>()) out["hits"] = t->hits;
        if (auto* c = o.getComponent<gameplay::ButtonController>())
            out["direction"] = {c->direction.x, c->direction.y};
        if (auto* s = o.getComponent<gameplay::Spirits>()) {
            // "given" mirrors the component's enabled flag.
            out["given"] = s->enabled();
            out["candidates"] = s->targetShoot.size();
            out["chosen"] = s->valueIdShoot;
            out["isShoot"] = s->IsShoot();
        }
    });
}

}  // namespace app
