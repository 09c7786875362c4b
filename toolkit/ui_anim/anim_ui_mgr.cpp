// SPDX-License-Identifier: MIT
#include "toolkit/ui_anim/anim_ui_mgr.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace toolkit {

using engine::Object;

// Runs the opening and closing of a group of UI elements as routines that start scale tweens and
// wait in real time between them. The opening sets the parents to scale 0, then grows them in the
// chosen style and hands children to routines of their own. The closing shrinks the elements from
// index 1 on, deactivates element 0 and calls OnClose last. No routine awaits a tween, so the
// delays alone decide when the next step comes.
void AnimUiMgr::grow(Object* o, float seconds, engine::Ease ease) {
    auto* t = engine::TweenManager::current();
    if (o && t) t->scale(*o, glm::vec3(1.0f), seconds).ease(ease);
}

void AnimUiMgr::shrink(Object* o, float seconds) {
    auto* t = engine::TweenManager::current();
    // InBack swells slightly past the starting size before it shrinks, mirroring the overshoot of
    // OutBack in the opening.
    if (o && t) t->scale(*o, glm::vec3(0.0f), seconds).ease(engine::Ease::InBack);
}

void AnimUiMgr::zeroAll() {
    for (AnimUI& a : animObj)
        if (Object* o = a.parentObj.get()) o->transform().setLocalScale(glm::vec3(0.0f));
}

void AnimUiMgr::Init() {
    if (isActiveAndEnabled()) startRoutine(open());
}

void AnimUiMgr::CloseAnim() {
    if (isActiveAndEnabled()) startRoutine(close());
}

engine::Routine AnimUiMgr::open() {
    // The element list is read again after every wait: an editor may change it meanwhile.
    auto n = [this] { return static_cast<int>(animObj.size()); };
    // Zeroing comes before the first wait, so that elements later in the order stay invisible
    // until their turn.
    zeroAll();
    switch (animTypeOpen) {
        case AnimType::sequence:
            for (int i = 0; i < n(); ++i) {
                co_await engine::waitRealtime(timeDelayOpen);
                // The list may have shrunk during the wait, and indexing it without this check
                // could run past its end.
                if (i >= n()) break;
                grow(animObj[i].parentObj.get(), timeScale, engine::Ease::OutBack);
                startRoutine(openChildren(i));
            }
            break;
        case AnimType::together:
            // Element 0 leads; the others follow in one go after timeDelayOpen.
            if (n() > 0) grow(animObj[0].parentObj.get(), timeScale, engine::Ease::OutBack);
            co_await engine::waitRealtime(timeDelayOpen);
            for (int i = 1; i < n(); ++i) {
                grow(animObj[i].parentObj.get(), timeScale, engine::Ease::OutBack);
                startRoutine(openChildren(i));
            }
            break;
        case AnimType::custom:
            for (int i = 0; i < n(); ++i) {
                // A closing leaves the root inactive, so it is switched on here, still at scale 0,
                // before its own delay runs.
                if (i == 0)
                    if (Object* root = animObj[0].parentObj.get()) root->setActive(true);
                co_await engine::waitRealtime(animObj[i].timeDelay);
                if (i >= n()) break;
                grow(animObj[i].parentObj.get(), animObj[i].timeScale, animObj[i].easeAnim);
                startRoutine(openChildren(i));
            }
            break;
    }
}

engine::Routine AnimUiMgr::openChildren(int i) {
    // The bounds test stands before the element reads, since the caller passes an index and not
    // the element.
    if (!useAnimChildren || i >= static_cast<int>(animObj.size()) || animObj[i].childrenObj.empty())
        co_return;
    auto children = animObj[i].childrenObj;  // the element may be edited while we wait
    float between = animObj[i].timeDelayChildren;
    for (auto& c : children)
        if (Object* o = c.get()) o->transform().setLocalScale(glm::vec3(0.0f));
    // With useTimeChildren, both delays at 0.1 s and 0.05 s between children, they start growing
    // at 0.2, 0.25 and 0.3 s; without it they all start together at 0.1 s.
    co_await engine::waitRealtime(useTimeChildren ? timeDelayOpenChildren + timeDelayOpen : timeDelayOpen);
    for (auto& c : children) {
        grow(c.get(), timeScale, engine::Ease::OutBack);
        if (useTimeChildren) co_await engine::waitRealtime(between);
    }
}

void AnimUiMgr::AnimChildrenClose(int i) {
    if (!useAnimChildren) return;
    // A childless element counts as an error here, which is why close() tests hasChildren and
    // shrinks the children itself.
    if (i < 0 || i >= static_cast<int>(animObj.size()) || animObj[i].childrenObj.empty()) {
        engine::Log::error("==> Children Is Null");
        return;
    }
    for (auto& c : animObj[i].childrenObj) shrink(c.get(), timeScale);
}

engine::Routine AnimUiMgr::close() {
    auto n = [this] { return static_cast<int>(animObj.size()); };
    auto hasChildren = [this](int i) { return useAnimChildren && !animObj[i].childrenObj.empty(); };
    if (animTypeClose == AnimType::together) {
        for (int i = 1; i < n(); ++i) {
            if (hasChildren(i))
                for (auto& c : animObj[i].childrenObj) shrink(c.get(), timeScale);
            shrink(animObj[i].parentObj.get(), animObj[i].timeScale);
        }
        // This wait has to cover the longest shrink, because the root is deactivated right after
        // it whether or not the tweens have ended.
        co_await engine::waitRealtime(timeDelayClose);
    } else {
        const bool custom = animTypeClose == AnimType::custom;
        for (int i = 1; i < n(); ++i) {
            if (hasChildren(i)) {
                for (auto& c : animObj[i].childrenObj) shrink(c.get(), timeScale);
                co_await engine::waitRealtime(timeDelayOpen);
                if (i >= n()) break;
            }
            co_await engine::waitRealtime(custom ? animObj[i].timeDelay : timeDelayOpen);
            if (i >= n()) break;
            shrink(animObj[i].parentObj.get(), animObj[i].timeScale);
        }
        // With three childless elements in sequence style and timeDelayOpen at 0.1 s, shrinks
        // start at 0.1 and 0.2 s and the root goes at 0.3 s.
        co_await engine::waitRealtime(custom && n() > 0 ? animObj[0].timeDelay : timeDelayOpen);
    }
    if (n() > 0)
        if (Object* root = animObj[0].parentObj.get()) root->setActive(false);
    // Reached for an empty group too, after the closing wait.
    if (OnClose) OnClose();
}

}  // namespace toolkit
