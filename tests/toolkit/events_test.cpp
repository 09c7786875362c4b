// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "toolkit/events/event_dispatcher.h"

using namespace toolkit;
using engine::Log;

namespace {

// Exercises how listeners are registered, called, removed and dropped by the event dispatcher,
// judging by call order, by whether an event still has a list and by the exact warning text. The
// dispatcher and the log are reached through static calls, so their state would carry over between
// tests; listeners are therefore cleared before and after a test, and log lines before it. Tests
// that need a component load a one-scene engine and let Hud register itself through its enable and
// disable hooks. The others use listeners with a null component whose lambdas count calls or
// record numbers.
struct Events : testing::Test {
    void SetUp() override {
        EventDispatcher::ClearAllListener();
        Log::clearLines();
    }
    // Listeners left registered capture locals of the finished test by reference, so they must go
    // before anything posts their event again.
    void TearDown() override { EventDispatcher::ClearAllListener(); }
    static int warnings(const std::string& text) { return Log::count(Log::Level::Warning, text); }
};

struct Hud : engine::Component {
    // The tests post 2 and 1, so a hearts value of -1 means that no post arrived.
    int hearts = -1, calls = 0;
    void OnUpdateHeart(engine::Component*, const std::any& p) {
        hearts = Listener::intParam(p);
        ++calls;
    }
    void onEnable() override { EventDispatcher::RegisterListener(EventID::UpdateHeart, Listener::of(this, &Hud::OnUpdateHeart)); }
    // This builds a second Listener instead of keeping the one from onEnable, so removal depends
    // on two listeners with the same component and method comparing equal.
    void onDisable() override { EventDispatcher::RemoveListener(EventID::UpdateHeart, Listener::of(this, &Hud::OnUpdateHeart)); }
};

TEST_F(Events, ComponentsHearWhileEnabledAndGetTheBoxedValue) {
    engine::Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    Hud& hud = e.scenes().active().createObject("hud").addComponent<Hud>();
    EventDispatcher::PostEvent(EventID::UpdateHeart, nullptr, std::int32_t{2});
    EXPECT_EQ(hud.hearts, 2);
    hud.setEnabled(false);
    // The first call registers the listener again and the second finds the component already
    // enabled. The next post therefore adds one call to the earlier one, giving 2; a double
    // registration would give 3.
    hud.setEnabled(true);
    hud.setEnabled(true);
    EventDispatcher::PostEvent(EventID::UpdateHeart, nullptr, std::int32_t{1});
    EXPECT_EQ(hud.calls, 2);  // enabling twice never registers twice
    // Destroying the object takes its listener away too, and as it was the last one the event's
    // list goes with it.
    hud.object().destroy();
    EXPECT_FALSE(EventDispatcher::HasList(EventID::UpdateHeart));
}

TEST_F(Events, DuplicatesAndRemovalFollowRegistrationCounts) {
    int calls = 0;
    Listener l(nullptr, [&](engine::Component*, const std::any&) { ++calls; });
    EventDispatcher::RegisterListener(EventID::UpdateData, l);
    EventDispatcher::RegisterListener(EventID::UpdateData, l);
    EventDispatcher::PostEvent(EventID::UpdateData);
    EXPECT_EQ(calls, 2);
    // Removal takes away one registration, not every equal one: two calls from the first post plus
    // one from the next make 3.
    EventDispatcher::RemoveListener(EventID::UpdateData, l);
    EventDispatcher::PostEvent(EventID::UpdateData);
    EXPECT_EQ(calls, 3);
    Listener other(nullptr, [](engine::Component*, const std::any&) {});
    EventDispatcher::RemoveListener(EventID::UpdateData, other);  // never registered: silent
    EXPECT_TRUE(Log::lines().empty());
    // Unlike UpdateData, which still has l in its list, this event has no list at all, and that is
    // the case that warns.
    EventDispatcher::RemoveListener(EventID::Revivel, other);
    EXPECT_EQ(warnings("RemoveListener, event : Revivel, no listener found"), 1);
    EventDispatcher::PostEvent(EventID::EndStory);
    EXPECT_EQ(warnings("PostEvent, event : EndStory, no listener for this event"), 1);
}

TEST_F(Events, AThrowingListenerIsDroppedAndTheOthersStillRun) {
    std::vector<int> order;
    auto mk = [&](int n, bool fail) {
        // n and fail are copied because they end when mk returns, while order outlives the posts
        // and is shared. The number is pushed before the throw, so a failing call still shows in
        // the order.
        return Listener(nullptr, [&order, n, fail](engine::Component*, const std::any&) {
            order.push_back(n);
            if (fail) throw std::runtime_error("boom");
        });
    };
    EventDispatcher::RegisterListener(EventID::GameWin, mk(1, false));
    EventDispatcher::RegisterListener(EventID::GameWin, mk(2, true));
    EventDispatcher::RegisterListener(EventID::GameWin, mk(3, false));
    EventDispatcher::PostEvent(EventID::GameWin);
    EventDispatcher::PostEvent(EventID::GameWin);
    // The first post runs 1, 2 and 3 and drops 2 for throwing; the second runs 1 and 3, so the
    // error is logged once.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 1, 3}));
    EXPECT_EQ(warnings("Error when PostEvent : GameWin, message : boom"), 1);
    // The only listener throwing leaves the event without a list.
    EventDispatcher::RegisterListener(EventID::KillEnemy, mk(4, true));
    EventDispatcher::PostEvent(EventID::KillEnemy);
    EXPECT_FALSE(EventDispatcher::HasList(EventID::KillEnemy));
    EventDispatcher::PostEvent(EventID::KillEnemy);
    EXPECT_EQ(warnings("PostEvent, event : KillEnemy, no listener for this event"), 1);
}

TEST_F(Events, ListenersMayRemoveThemselvesAndOthersDuringAPost) {
    std::vector<int> order;
    Listener second;
    Listener first(nullptr, [&](engine::Component*, const std::any&) {
        order.push_back(1);
        // second is captured by reference and assigned further down, so the lambda sees the value
        // it has when the post runs.
        EventDispatcher::RemoveListener(EventID::Tutorial, second);  // removes a later one
    });
    second = Listener(nullptr, [&](engine::Component*, const std::any&) { order.push_back(2); });
    Listener self;
    self = Listener(nullptr, [&](engine::Component*, const std::any&) {
        order.push_back(3);
        // The lambda goes on using its captures after this removal, so the running callable has to
        // outlive its registration.
        EventDispatcher::RemoveListener(EventID::Tutorial, self);
        EventDispatcher::RegisterListener(EventID::Tutorial, second);  // heard from the next post on
        EventDispatcher::PostEvent(EventID::UpdateData);              // nested post of another event
    });
    EventDispatcher::RegisterListener(EventID::Tutorial, first);
    EventDispatcher::RegisterListener(EventID::Tutorial, second);
    EventDispatcher::RegisterListener(EventID::Tutorial, self);
    EventDispatcher::PostEvent(EventID::Tutorial);
    // first removes second before its turn, and the registration made by self comes too late for
    // this post, so 2 is missing.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    order.clear();
    EventDispatcher::PostEvent(EventID::Tutorial);
    EXPECT_EQ(order, (std::vector<int>{1}));  // first removes second again before it runs
}

TEST_F(Events, ADestroyedListenerIsDroppedOnItsFirstPostAndRedundanciesAreSwept) {
    engine::Engine e;
    e.scenes().setBuildList({{"A", nullptr}});
    e.scenes().loadNow(0);
    auto& c = e.scenes().active().createObject("c").addComponent<Hud>();
    c.setEnabled(false);
    // Hud's own hooks know nothing of this listener, so destroying the component leaves it
    // registered under both events.
    Listener stale(&c, [](engine::Component*, const std::any&) { FAIL() << "called a destroyed component"; });
    EventDispatcher::RegisterListener(EventID::BossDeath, stale);
    EventDispatcher::RegisterListener(EventID::Revivel, stale);
    c.object().destroy();
    EventDispatcher::PostEvent(EventID::BossDeath);
    EXPECT_EQ(warnings("Error when PostEvent : BossDeath, message : the listener's component was destroyed"), 1);
    // A dead component is noticed when its event is posted. Revivel was not posted, so its list
    // stays until the sweep removes it.
    EXPECT_TRUE(EventDispatcher::HasList(EventID::Revivel));
    EventDispatcher::RemoveRedundancies();
    EXPECT_FALSE(EventDispatcher::HasList(EventID::Revivel));
}

}  // namespace
