// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/template_registry.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/content/toast_mgr.h"

using namespace toolkit;
using engine::Log;

namespace {

// Covers the item pool and the toast and fade overlay in a small engine with two scenes. The
// fixture builds both services in the first scene and registers a bloodFx template, whose Restarts
// component counts how often an item is enabled. Tests move deterministic time forward and check
// which objects are active, and the overlay is expected to outlive a scene load.
struct Restarts : engine::Component {
    int enables = 0;
    void onEnable() override { ++enables; }
};

struct Content : testing::Test {
    engine::Engine e;
    void SetUp() override {
        Log::clearLines();
        e.time().setDeterministic(true);
        // The dispatcher delivers toasts queued by other threads and the tween manager drives
        // animation, so both are in place before the scene with the services loads.
        e.addSystem<engine::MainThreadDispatcher>();
        e.addSystem<engine::TweenManager>();
        e.scenes().setBuildList({{"Loading",
                                  [](engine::Scene& s) {
                                      s.createObject("services").addComponent<ContentMgr>();
                                      ToastMgr::BuildDefault(s);
                                  }},
                                 {"Level", nullptr}});
        e.scenes().loadNow(0);
        engine::TemplateRegistry::instance().add("Content/bloodFx",
                                                 [](engine::Scene& s, engine::Object* p) -> engine::Object& {
                                                     engine::Object& o = s.createObject("bloodFx", p);
                                                     o.addComponent<Restarts>();
                                                     return o;
                                                 });
    }
};

TEST_F(Content, PooledItemsAreReusedAndRestartedOnEveryHandOut) {
    ContentMgr* c = ContentMgr::Instance();
    engine::Object* a = c->GetItem("bloodFx", {1, 2, 3});
    ASSERT_NE(a, nullptr);
    // zObj refers to the item handed out last.
    EXPECT_EQ(c->zObj.get(), a);
    EXPECT_FLOAT_EQ(a->transform().position().z, 3.0f);
    engine::Object* b = c->GetItem("bloodFx");
    EXPECT_NE(a, b);  // two fetches without a give-back
    // A delay of zero gives the item back within the call, so it is inactive on the next line with
    // no frame in between.
    c->Despaw(a, 0.0f);
    EXPECT_FALSE(a->activeSelf());
    engine::Object* again = c->GetItem("bloodFx", {0, 0, 0});
    EXPECT_EQ(again, a);
    // One enable comes from its creation and one from the second hand-out, which is how effects on
    // a pooled item start afresh.
    EXPECT_EQ(a->getComponent<Restarts>()->enables, 2);
    // With a delay of 0.5 s the item is still active at 0.4 s and back in the pool by 0.6 s.
    c->Despaw(b, 0.5f);
    e.run(0.4);
    EXPECT_TRUE(b->activeSelf());
    e.run(0.2);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(c->GetItem("noSuchKey", {5, 5, 5}), nullptr);
    c->Despaw(nullptr);
    engine::Object& stranger = e.scenes().active().createObject("stranger");
    // An object that did not come from the pool is destroyed instead of being kept for reuse.
    c->Despaw(&stranger);
    EXPECT_TRUE(stranger.destroyed());
    EXPECT_EQ(Log::count(Log::Level::Error, "Despaw: nothing to give back"), 1);
}

TEST_F(Content, ToastsFromAnotherThreadShowOnTheMainThreadThenHide) {
    ToastMgr* t = ToastMgr::Instance();
    std::thread worker([t] { t->Show("Video Ads Failed To Show"); });
    // Joining first means Show has returned before the panel is read, so the check can't pass
    // merely because the worker was late.
    worker.join();
    EXPECT_FALSE(t->panel->activeSelf());  // not yet: queued for the main thread
    e.frame();
    EXPECT_TRUE(t->panel->activeSelf());
    EXPECT_EQ(t->toastText->text, "Video Ads Failed To Show");
    e.time().setTimeScale(0.0f);  // toasts also run over the paused game
    e.run(3.0);
    EXPECT_FALSE(t->panel->activeSelf());
}

TEST_F(Content, TheFadeCoversCallsBackThenUncoversAcrossASceneLoad) {
    ToastMgr* t = ToastMgr::Instance();
    int covered = 0;
    t->ShowFade([&](bool ok) {
        EXPECT_TRUE(ok);
        ++covered;
        // The load is requested from the callback, at the moment the screen is covered, so the
        // change of scene is not seen.
        e.scenes().load("Level");
    });
    auto* image = t->fadeObj->getComponent<engine::Image>();
    e.run(0.15);
    EXPECT_GT(image->alpha(), 0.2f);
    EXPECT_EQ(covered, 0);
    // The callback must fall between 0.15 s and 0.35 s after ShowFade, and run once.
    e.run(0.2);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(e.scenes().active().name(), "Level");
    // The new scene is already active while the cover is still up; it goes away within the next
    // half second.
    EXPECT_TRUE(t->fadeObj->activeSelf());
    e.run(0.5);
    EXPECT_FALSE(t->fadeObj->activeSelf());
    EXPECT_EQ(ToastMgr::Instance(), t);  // persistent across the load
}

}  // namespace
