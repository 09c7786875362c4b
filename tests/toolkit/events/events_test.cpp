// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "toolkit/events/event_dispatcher.h"

using namespace engine;
using toolkit::EventDispatcher;
using toolkit::EventDispatcherExtension;
using toolkit::EventID;
using toolkit::EventListener;
using toolkit::EventParam;

namespace {

// Checks the event dispatcher: call order, removal, throwing listeners, changes made during a
// post, nested posts and listeners whose object is gone. Most listeners append an id to this
// shared vector, which the tests compare with the expected order, while warnings are read from the
// log. The dispatcher is used through static calls and its lists outlast a test, so the fixture
// clears them before and after each one.
std::vector<std::string> calls;

// The usual shape: registers in onEnable, removes the same listener in onDisable.
struct Zone : Component {
    std::string id;
    std::vector<int> hearts;
    explicit Zone(std::string i) : id(std::move(i)) {}
    void OnRevive(Component*, const EventParam&) { calls.push_back(id); }
    // any_cast needs the exact type that was posted. Anything but a std::int32_t throws
    // std::bad_any_cast, which the dispatcher treats like any other failing listener.
    void OnHeart(Component*, const EventParam& p) { hearts.push_back(std::any_cast<std::int32_t>(p)); }
    void onEnable() override {
        EventDispatcherExtension::RegisterListener(*this, EventID::Revivel,
                                                   toolkit::bind(*this, &Zone::OnRevive));
    }
    void onDisable() override {
        // bind builds a new listener here. Removal still finds the one added in onEnable, because
        // listeners are equal when handler and object are the same.
        EventDispatcherExtension::RemoveListener(*this, EventID::Revivel,
                                                 toolkit::bind(*this, &Zone::OnRevive));
    }
};

struct EventTest : testing::Test {
    Engine engine;
    Component* sender = nullptr;
    void SetUp() override {
        engine.scenes().setBuildList({{"A", nullptr}});
        engine.scenes().loadNow(0);
        sender = &engine.scenes().active().createObject("poster").addComponent<Component>();
        EventDispatcher::ClearAllListener();
        calls.clear();
        Log::clearLines();
    }
    // Some listeners capture a test's local variables by reference, so none may be left for a
    // later post to call.
    void TearDown() override { EventDispatcher::ClearAllListener(); }
    Component& owner(const std::string& name = "owner") {
        return engine.scenes().active().createObject(name).addComponent<Component>();
    }
    // Each call wraps a new lambda, so two recorders with the same id are not equal. A test that
    // wants to remove one must keep the listener it registered.
    EventListener recorder(Component& o, const std::string& id) {
        return EventListener(o, [id](Component*, const EventParam&) { calls.push_back(id); });
    }
    static int warnings(const std::string& text) { return Log::count(Log::Level::Warning, text); }
};

}  // namespace

TEST_F(EventTest, ListenersRunInRegistrationOrderAndDuplicatesRunTwice) {
    Component& o = owner();
    auto a = recorder(o, "a"), b = recorder(o, "b");
    EventDispatcher::RegisterListener(EventID::UpdateData, a);
    EventDispatcher::RegisterListener(EventID::UpdateData, b);
    // Registering the same listener again adds a second entry; duplicates are not merged.
    EventDispatcher::RegisterListener(EventID::UpdateData, a);
    EventDispatcher::PostEvent(EventID::UpdateData, sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    EventDispatcher::RemoveListener(EventID::UpdateData, a);  // the first of the two goes
    calls.clear();
    EventDispatcher::PostEvent(EventID::UpdateData, sender);
    // The order tells which entry was removed: from a, b, a, dropping the first leaves b, a,
    // whereas dropping the last would leave a, b.
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(EventTest, NoListenerWarningsForRemoveAndPost) {
    Component& o = owner();
    auto a = recorder(o, "a"), stranger = recorder(o, "s");
    EventDispatcher::RegisterListener(EventID::UpdateData, a);
    EventDispatcher::RemoveListener(EventID::UpdateData, stranger);  // the event has others: silent
    EXPECT_TRUE(Log::lines().empty());
    // Unlike UpdateData, this event has no listeners at all, and that is what brings the warning.
    EventDispatcher::RemoveListener(EventID::Revivel, stranger);
    EXPECT_EQ(warnings("RemoveListener, event : Revivel, no listener found"), 1);
    EventDispatcher::PostEvent(EventID::EndStory, sender);
    EXPECT_EQ(warnings("PostEvent, event : EndStory, no listener for this event"), 1);
    // Exactly two lines in total confirm that the first removal and the registration logged
    // nothing.
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(EventTest, AThrowingListenerIsLoggedAndDroppedAndTheOthersRun) {
    Component& o = owner();
    auto boom = EventListener(o, [](Component*, const EventParam&) { throw std::runtime_error("boom"); });
    EventDispatcher::RegisterListener(EventID::UpdateData, recorder(o, "1"));
    // The failing listener sits between two good ones, to show that those before and after it both
    // run.
    EventDispatcher::RegisterListener(EventID::UpdateData, boom);
    EventDispatcher::RegisterListener(EventID::UpdateData, recorder(o, "3"));
    EventDispatcher::PostEvent(EventID::UpdateData, sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(warnings("Error when PostEvent : UpdateData, message : boom"), 1);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::UpdateData), 2);
    calls.clear();
    EventDispatcher::PostEvent(EventID::UpdateData, sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "3"}));
    // Still one line: the failing listener was dropped in the first post, so the second neither
    // calls it nor warns again.
    EXPECT_EQ(Log::lines().size(), 1u);

    // The only listener throwing leaves the event without a list.
    EventDispatcher::RegisterListener(EventID::BossDeath, boom);
    EventDispatcher::PostEvent(EventID::BossDeath, sender);
    EXPECT_FALSE(EventDispatcher::HasList(EventID::BossDeath));
    // The failed listener was the only entry and its list went with it, so this post gets the
    // warning for an event without listeners.
    EventDispatcher::PostEvent(EventID::BossDeath, sender);
    EXPECT_EQ(warnings("PostEvent, event : BossDeath, no listener for this event"), 1);
}

TEST_F(EventTest, RemovalsAndRegistrationsDuringAPostAreSafe) {
    Component& o = owner();
    EventListener second = recorder(o, "second");
    // Declared before it is assigned so that the lambda can capture it by reference and later pass
    // its own listener to RemoveListener.
    EventListener self;
    self = EventListener(o, [&](Component*, const EventParam&) {
        calls.push_back("self");
        EventDispatcher::RemoveListener(EventID::Tutorial, self);    // itself
        EventDispatcher::RemoveListener(EventID::Tutorial, second);  // one not yet called
        EventDispatcher::RegisterListener(EventID::Tutorial,
                                          recorder(o, "late"));  // heard from the next post on
    });
    EventDispatcher::RegisterListener(EventID::Tutorial, recorder(o, "first"));
    EventDispatcher::RegisterListener(EventID::Tutorial, self);
    EventDispatcher::RegisterListener(EventID::Tutorial, second);
    EventDispatcher::RegisterListener(EventID::Tutorial, recorder(o, "last"));
    EventDispatcher::PostEvent(EventID::Tutorial, sender, std::int32_t{3});
    // The second listener was registered but is removed before its turn, so it is not called. The
    // last one still gets its call although entries ahead of it vanished, and the one added during
    // the post has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last"}));
    calls.clear();
    EventDispatcher::PostEvent(EventID::Tutorial, sender, std::int32_t{3});
    // What remains is the original order without the two removed listeners, with the late one at
    // the end. This post calls it for the first time.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "late"}));
    EXPECT_TRUE(Log::lines().empty());

    // Emptying the list from inside the post, and clearing everything.
    EventListener only;
    only = EventListener(o, [&](Component*, const EventParam&) {
        EventDispatcher::RemoveListener(EventID::GameWin, only);
        // Drops the lists of all events while this one is still being posted; the post must then
        // stop without calling the listener registered next.
        EventDispatcher::ClearAllListener();
    });
    EventDispatcher::RegisterListener(EventID::GameWin, only);
    EventDispatcher::RegisterListener(EventID::GameWin, recorder(o, "never"));
    calls.clear();
    EventDispatcher::PostEvent(EventID::GameWin, sender);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(EventDispatcher::HasList(EventID::GameWin));
    // This event still had the first, last and late listeners, so its missing list shows that the
    // clear reached beyond the event being posted.
    EXPECT_FALSE(EventDispatcher::HasList(EventID::Tutorial));
}

TEST_F(EventTest, PostsNestAndCarryTheSenderAndTheBoxedInteger) {
    Zone& zone = engine.scenes().active().createObject("hud").addComponent<Zone>("z");
    Component* seen = nullptr;
    EventDispatcher::RegisterListener(EventID::UpdateHeart, toolkit::bind(zone, &Zone::OnHeart));
    EventDispatcher::RegisterListener(
        EventID::UpdateData, EventListener(zone, [&](Component* s, const EventParam&) {
            seen = s;
            // Posts a second event from inside a listener of the first. The zone is the sender of
            // the inner post, while the outer one carries the poster.
            EventDispatcherExtension::PostEvent(zone, EventID::UpdateHeart, std::int32_t{2});
            calls.push_back("outer-end");
        }));
    EventDispatcherExtension::PostEvent(*sender, EventID::UpdateData);
    // The extension form passes the component it is called on as the sender.
    EXPECT_EQ(seen, sender);
    EXPECT_EQ(zone.hearts, (std::vector<int>{2}));
    EXPECT_EQ(calls, (std::vector<std::string>{"outer-end"}));
    // A parameter of the wrong kind fails that listener only.
    EventDispatcher::PostEvent(EventID::UpdateHeart, sender, std::string("three"));
    EXPECT_EQ(Log::lines().size(), 1u);
    // OnHeart fails on the string and is dropped. As the event's only listener it takes the list
    // with it, and the failure accounts for the single log line above.
    EXPECT_FALSE(EventDispatcher::HasList(EventID::UpdateHeart));
}

TEST_F(EventTest, EqualityIsTheSameHandlerOnTheSameObject) {
    Zone& a = engine.scenes().active().createObject("a").addComponent<Zone>("a");
    Zone& b = engine.scenes().active().createObject("b").addComponent<Zone>("b");
    // Two separate bind calls give equal listeners, which the removal in Zone::onDisable depends
    // on.
    EXPECT_EQ(toolkit::bind(a, &Zone::OnRevive), toolkit::bind(a, &Zone::OnRevive));
    EXPECT_FALSE(toolkit::bind(a, &Zone::OnRevive) == toolkit::bind(b, &Zone::OnRevive));
    // The same object with another method is a different handler, so removing one leaves the other
    // registered.
    EXPECT_FALSE(toolkit::bind(a, &Zone::OnRevive) == toolkit::bind(a, &Zone::OnHeart));
    auto l = recorder(a, "x");
    EventListener copy = l;
    EXPECT_EQ(copy, l);
    EXPECT_FALSE(recorder(a, "x") == l);  // another lambda is another handler
}

TEST_F(EventTest, EnabledComponentsHearDisabledAndDestroyedOnesDoNot) {
    Zone& a = engine.scenes().active().createObject("a").addComponent<Zone>("a");
    Zone& b = engine.scenes().active().createObject("b").addComponent<Zone>("b");
    // Both zones registered when they were added, in the order a, b. Switching b off and on keeps
    // it behind a; doing the same with a's object then moves a behind b.
    b.setEnabled(false);
    b.setEnabled(true);
    a.object().setActive(false);
    a.object().setActive(true);
    EventDispatcher::PostEvent(EventID::Revivel, sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "a"}));  // a registered again last
    b.setEnabled(false);
    a.object().destroy();
    calls.clear();
    EventDispatcher::RemoveListener(
        EventID::Revivel, toolkit::bind(b, &Zone::OnRevive));  // both removed themselves: no list is left
    EXPECT_EQ(warnings("RemoveListener, event : Revivel, no listener found"), 1);
    EventDispatcher::PostEvent(EventID::Revivel, sender);
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventTest, DestroyedObjectsListenersAreDroppedByPostAndByRemoveRedundancies) {
    // These owners are plain components that never unregister, so destroying one leaves its
    // listeners in the lists for the dispatcher to find.
    Component& gone = owner("gone");
    Component& stays = owner("stays");
    EventDispatcher::RegisterListener(EventID::CloseChestAds, recorder(gone, "gone"));
    EventDispatcher::RegisterListener(EventID::CloseChestAds, recorder(stays, "stays"));
    EventDispatcher::RegisterListener(EventID::SellectSkin, recorder(gone, "gone"));
    EventDispatcher::RegisterListener(EventID::SellectSkin, EventListener());
    // Created without an owner, so there is no object whose destruction could make it redundant.
    EventDispatcher::RegisterListener(EventID::StartGame,
                                      EventListener([](Component*, const EventParam&) {}));
    gone.object().destroy();

    // The post finds the destroyed owner, logs it as a failed listener and drops the entry, while
    // the surviving listener still runs.
    EventDispatcher::PostEvent(EventID::CloseChestAds, sender);
    EXPECT_EQ(calls, (std::vector<std::string>{"stays"}));
    EXPECT_EQ(
        warnings("Error when PostEvent : CloseChestAds, message : the listener's object has been destroyed"),
        1);

    // SellectSkin was never posted, so its two dead entries are still there until this call.
    // Removing both empties the event, and its list goes too.
    EventDispatcher::RemoveRedundancies();
    EXPECT_FALSE(EventDispatcher::HasList(EventID::SellectSkin));  // destroyed and empty listeners
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::CloseChestAds), 1);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::StartGame), 1);  // bound to no object: kept
    EventDispatcher::ClearAllListener();
    EXPECT_FALSE(EventDispatcher::HasList(EventID::StartGame));
}

TEST(EventIdNames, NamesAreTheGameNamesAndUnknownValuesTheirNumber) {
    EXPECT_EQ(toolkit::eventName(EventID::Revivel), "Revivel");
    EXPECT_EQ(toolkit::eventName(EventID::BossDeath), "BossDeath");
    // Pins the number itself, so inserting a value earlier in the enumeration would show up here.
    EXPECT_EQ(static_cast<int>(EventID::BossDeath), 23);
    // The value 22, just below BossDeath, has no name and is given as its digits.
    EXPECT_EQ(toolkit::eventName(static_cast<EventID>(22)), "22");
}
