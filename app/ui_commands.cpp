// SPDX-License-Identifier: MIT
#include "app/ui_commands.h"

#include <ostream>

#include "app/object_describers.h"
#include "app/runner.h"
#include "engine/core/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_event_system.h"

namespace app {

namespace {

// Lets runner commands drive and check the UI by object name. Each command returns an empty string
// on success and otherwise a message saying what stopped it. The three pointer commands come from
// one factory and differ only in two flags, while a separate describer adds UI state to an
// object's JSON.
Runner::Command pointer(Runner& r, bool down, bool up) {
    return [&r, down, up](const Runner::Args& a, std::ostream&) -> std::string {
        if (a.size() != 1) return "usage: press|down|up NAME";
        engine::Object* o = r.engine().find(a[0]);
        if (!o) return "no active object \"" + a[0] + "\"";
        auto* ui = r.engine().system<engine::UiEventSystem>();
        if (!ui) return "no UI event system";
        // A refused press returns its reason here, before the advance, so it costs no frame.
        std::string why = ui->press(*o, down, up);
        if (!why.empty()) return why;
        r.advance(engine::Time::kDeterministicFrame);  // let the frame react, as after a real tap
        return {};
    };
}

}  // namespace

void addUiCommands(Runner& r) {
    ObjectDescribers::instance().add("ui", [](const engine::Object& o, nlohmann::ordered_json& out) {
        // Text is searched for in the children too, since a label often sits below its control;
        // the other components must be on the object itself. A missing component leaves its key
        // out.
        if (auto* t = o.getComponentInChildren<engine::Text>()) out["text"] = t->text;
        if (auto* s = o.getComponent<engine::Selectable>()) {
            out["interactable"] = s->interactable;
            out["focused"] = s->focused();
        }
        if (auto* t = o.getComponent<engine::Toggle>()) out["isOn"] = t->isOn();
        if (auto* s = o.getComponent<engine::Slider>()) out["value"] = s->value();
    });
    r.add("press", pointer(r, true, true));
    r.add("down", pointer(r, true, false));
    r.add("up", pointer(r, false, true));
    r.add("expect-text", [&r](const Runner::Args& a, std::ostream&) -> std::string {
        if (a.size() != 2) return "usage: expect-text NAME \"text\"";
        engine::Object* o = r.engine().find(a[0]);
        if (!o) return "no active object \"" + a[0] + "\"";
        auto* t = o->getComponentInChildren<engine::Text>();
        if (!t) return "\"" + a[0] + "\" shows no text";
        // The comparison is exact, so "Play" does not match "play".
        if (t->text != a[1])
            return "\"" + a[0] + "\" shows " + Runner::quote(t->text) + ", not " + Runner::quote(a[1]);
        return {};
    });
}

}  // namespace app
