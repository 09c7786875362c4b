// SPDX-License-Identifier: MIT
#include "engine/ui/ui_event_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Drawing order: parent before children, children in order.
template <class F>
void walk(Object& o, F&& f) {
    // An inactive object cuts off its whole subtree: neither it nor its descendants reach f.
    if (!o.activeInHierarchy()) return;
    f(o);
    for (std::size_t i = 0; i < o.transform().children().size(); ++i)
        walk(o.transform().children()[i]->object(), f);
}

Rect rectOf(Object& o) {
    auto* rt = o.getComponent<RectTransform>();
    // Objects without a RectTransform give a default Rect, so callers need no null check.
    return rt ? rt->worldRect() : Rect{};
}

}  // namespace

std::vector<Canvas*> UiEventSystem::canvases() const {
    std::vector<Canvas*> out;
    Engine* e = Engine::current();
    if (!e) return out;
    // The persistent scene is listed first and the sort below is stable, so at equal sortOrder its
    // canvases lie under those of the active scene. CanvasRenderer::step uses the same order; the
    // two must agree, or a pointer would hit something other than what is seen on top.
    for (Scene* s : {&e->scenes().persistent(), &e->scenes().active()})
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && !o->transform().parent())
                if (auto* c = o->getComponent<Canvas>(); c && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

Graphic* UiEventSystem::hitTest(glm::vec2 p) const {
    Graphic* top = nullptr;
    for (Canvas* c : canvases())
        walk(c->object(), [&](Object& o) {
            // No early exit: the walk follows drawing order, so each later match lies over the
            // earlier ones and the last one kept is the top-most.
            for (const auto& comp : o.components()) {
                auto* g = dynamic_cast<Graphic*>(comp.get());
                if (g && g->raycastTarget && g->isActiveAndEnabled() && g->alpha() > 0.001f &&
                    rectOf(o).contains(p))
                    top = g;
            }
        });
    return top;
}

Selectable* UiEventSystem::controlAt(glm::vec2 p) const {
    Graphic* g = hitTest(p);
    // Only the top-most graphic counts. If it has no Selectable on or above it, the result is
    // nullptr and whatever lies beneath stays blocked.
    return g ? g->object().getComponentInParent<Selectable>() : nullptr;
}

UiEventSystem::Press* UiEventSystem::slot(int pointer, bool make) {
    Press* free = nullptr;
    for (Press& p : pressed_) {
        // The scan goes on after a free slot is found, because the pointer's own slot may come
        // later and one finger must not hold two.
        if (p.pointer == pointer) return &p;
        // A slot also counts as free when its pointer is set but its control is null or gone, as
        // after a press on empty space.
        if (!free && (p.pointer < 0 || !p.control)) free = &p;
    }
    if (!make) return nullptr;
    if (!free) free = &pressed_[0];  // more fingers than slots: the first slot is taken over
    free->pointer = pointer;
    return free;
}

void UiEventSystem::pointerDown(glm::vec2 px, int pointer) {
    glm::vec2 p = Canvas::screenToCanvas(px);
    Selectable* s = controlAt(p);
    Press* slotFor = slot(pointer, true);
    // The slot may still hold a control, from a taken-over finger or a press that had no release.
    // That control is let go with false, so it does not stay pressed.
    if (Selectable* before = slotFor->control.get(); before && before != s) before->pointerUp(false);
    slotFor->control = s;
    if (s) s->pointerDown(), s->pointerDrag(p);
}

void UiEventSystem::pointerMove(glm::vec2 px, int pointer) {
    // Moves go to the control that took the press, even after the pointer has left its rectangle.
    if (Press* p = slot(pointer, false))
        if (Selectable* s = p->control.get()) s->pointerDrag(Canvas::screenToCanvas(px));
}

void UiEventSystem::pointerUp(glm::vec2 px, int pointer) {
    Press* p = slot(pointer, false);
    if (!p) return;
    // The control is taken out before the slot is cleared, and the slot is cleared before the
    // control is told, so code run by the release already finds this finger free.
    Selectable* s = p->control.get();
    *p = Press{};
    if (!s) return;
    // True only when the release lands on the control that was pressed; sliding off before letting
    // go passes false.
    s->pointerUp(controlAt(Canvas::screenToCanvas(px)) == s);
}

std::string UiEventSystem::press(Object& object, bool down, bool up) {
    auto* rt = object.getComponent<RectTransform>();
    if (!rt) return "\"" + object.name() + "\" is not a UI object";
    auto* target = object.getComponentInParent<Selectable>();
    if (!target) return "\"" + object.name() + "\" is not a control";
    glm::vec2 centre = rt->worldRect().center();
    Selectable* hit = controlAt(centre);
    // A real pointer would reach whatever is on top at the centre, so a covered control is refused
    // and the error names the graphic in the way.
    if (hit != target) {
        Graphic* g = hitTest(centre);
        std::string why = std::string("\"").append(object.name()).append("\" cannot be reached: ");
        return g ? why.append("\"").append(g->object().path()).append("\" is over it")
                 : why.append("nothing takes pointers there");
    }
    // pointerDown and pointerUp expect screen pixels and convert back to canvas units themselves.
    glm::vec2 px = Canvas::canvasToScreen(centre);
    // Each control pressed this way is held by a finger of its own, so several can be held.
    int finger = -1;
    if (!down)
        for (const Press& p : pressed_)
            if (p.pointer >= kScriptedPointer && p.control == target)
                finger = p.pointer;  // the one holding it
    // Takes the first id from kScriptedPointer up that no slot carries: with 1000 and 1001 in use,
    // the new finger is 1002.
    if (finger < 0)
        for (finger = kScriptedPointer; slot(finger, false);) ++finger;
    if (down) pointerDown(px, finger);
    if (up) {
        // For a release without an earlier press, the slot is filled by hand; otherwise pointerUp
        // would find no slot and do nothing.
        if (!down) slot(finger, true)->control = target;
        pointerUp(px, finger);
    }
    return {};
}

void UiEventSystem::setFocusScope(Object* scope) {
    scope_ = scope;
    // Kept apart from the weak reference, which reads null both when no scope was set and when the
    // scope object is gone.
    scopeSet_ = scope != nullptr;
    if (Selectable* f = focused_.get(); f && scopeSet_ && !f->transform().isChildOf(scope->transform()))
        setFocus(nullptr);
}

void UiEventSystem::setFocus(Selectable* s) {
    // The old control is told first, so two controls are not focused at once. Setting the same
    // control again turns its focus off and on.
    if (Selectable* old = focused_.get()) old->setFocused(false);
    focused_ = s;
    if (s) s->setFocused(true);
}

std::vector<Selectable*> UiEventSystem::focusCandidates() const {
    std::vector<Selectable*> out;
    Object* scope = scope_.get();
    // The scope was set but its object no longer exists: nothing can be focused, rather than
    // falling back to every canvas.
    if (scopeSet_ && !scope) return out;
    auto collect = [&](Object& o) {
        if (auto* s = o.getComponent<Selectable>(); s && s->usable() && o.getComponent<RectTransform>())
            out.push_back(s);
    };
    if (scope)
        walk(*scope, collect);
    else
        for (Canvas* c : canvases()) walk(c->object(), collect);
    return out;
}

bool UiEventSystem::moveFocus(glm::ivec2 dir) {
    auto list = focusCandidates();
    if (list.empty()) return false;
    Selectable* cur = focused_.get();
    // With no focus, or focus on a control that is no longer a candidate, the first in drawing
    // order is taken and the direction is ignored.
    if (!cur || std::find(list.begin(), list.end(), cur) == list.end()) {
        setFocus(list.front());
        return true;
    }
    glm::vec2 from = rectOf(cur->object()).center();
    glm::vec2 d = glm::normalize(glm::vec2(dir));
    // A control within the cone around the direction wins; when the cone is empty (a column of
    // side buttons above a wide bottom button) the nearest one on that side is taken, so every
    // control stays reachable from its neighbours.
    Selectable* best = nullptr;
    Selectable* nearest = nullptr;
    float bestScore = 1e30f;
    float nearestDist = 1e30f;
    for (Selectable* s : list) {
        if (s == cur) continue;
        glm::vec2 v = rectOf(s->object()).center() - from;
        float along = glm::dot(v, d);
        // Skips controls behind or level with the current one; the 1-unit margin absorbs small
        // differences in a row or column.
        if (along <= 1.0f) continue;
        // Splits the offset into distance along the direction and distance sideways. Going up from
        // (0, 0), a control at (30, 100) has along 100 and across 30, so its score is 100 + 2 * 30
        // = 160 and it beats one straight above at 170.
        float across = std::abs(v.x * d.y - v.y * d.x);
        // Recorded before the cone test, so that controls outside the cone can still serve as the
        // fallback.
        if (float dist = glm::length(v); dist < nearestDist) nearestDist = dist, nearest = s;
        if (across > along * 2.5f) continue;
        float score = along + 2.0f * across;
        if (score < bestScore) bestScore = score, best = s;
    }
    if (!best) best = nearest;
    if (!best) return false;
    setFocus(best);
    return true;
}

void UiEventSystem::step(Phase phase, Engine& engine) {
    // After onUpdate, so that keys the window read during this frame's input phase are seen.
    if (phase != Phase::Animate || !navigation) return;
    Input* in = engine.system<Input>();
    if (!in) return;
    // Done before the keys are read, so a control that was disabled or hidden since the last frame
    // gets neither a value change nor a press.
    if (Selectable* f = focused_.get(); f && !f->usable()) setFocus(nullptr);
    struct Dir {
        const char* key;
        const char* pad;
        glm::ivec2 d;
    };
    static const Dir dirs[] = {{"Up", "PadDPadUp", {0, 1}},
                               {"Down", "PadDPadDown", {0, -1}},
                               {"Left", "PadDPadLeft", {-1, 0}},
                               {"Right", "PadDPadRight", {1, 0}}};
    for (const Dir& d : dirs) {
        if (!in->keyPressed(d.key) && !in->keyPressed(d.pad)) continue;
        Selectable* f = focused_.get();
        // Left and right are offered to the focused control first; focus moves only if moveValue
        // returns false.
        if (f && d.d.y == 0 && f->moveValue(d.d.x)) continue;
        moveFocus(d.d);
    }
    // The confirm action's keys (Enter and pad A unless the player rebound them).
    if (in->actionPressed(Action::Confirm)) {
        if (Selectable* f = focused_.get()) {
            // Press and release come in the same frame and bypass the pointer slots, so fingers
            // held elsewhere are not disturbed.
            f->pointerDown();
            f->pointerUp(true);
        }
    }
}

}  // namespace engine
