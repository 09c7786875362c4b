// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/build_scope.h"
#include "engine/core/engine.h"
#include "engine/core/object_pool.h"
#include "engine/core/template_registry.h"

using namespace engine;

namespace {

// Drives a small Engine through object lifetimes, scene changes, timing, pooling and shutdown, and
// checks what happens and in which order. Probe components append their id and the hook's name to
// this shared journal, and comparing the whole list catches missing and extra calls as well as
// wrong order. The fixture empties it and loads scene A before a test; tests empty it again to
// look at one stage alone. Deferred work shows up only after frame() or run(). The shutdown tests
// build their own Engine in an inner block, so that it is destroyed before their final checks.
std::vector<std::string> journal;

// An entry is built from id at the moment the hook runs, so a later change of id shows in later
// entries. The build scope test depends on this.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i = "p") : id(std::move(i)) {}
    void onCreate() override { journal.push_back(id + ":create"); }
    void onEnable() override { journal.push_back(id + ":enable"); }
    void onStart() override { journal.push_back(id + ":start"); }
    void onUpdate(float) override { journal.push_back(id + ":update"); }
    void onLateUpdate(float) override { journal.push_back(id + ":late"); }
    void onFixedUpdate(float) override { journal.push_back(id + ":fixed"); }
    void onDisable() override { journal.push_back(id + ":disable"); }
    void onDestroy() override { journal.push_back(id + ":destroy"); }
};

struct EngineFixture : testing::Test {
    Engine engine;
    void SetUp() override {
        journal.clear();
        // Frames then advance by a fixed 1/60 s instead of the real clock, which lets the tests
        // expect exact step counts.
        engine.time().setDeterministic(true);
        // The order gives the build indexes: A is 0 and B is 1.
        engine.scenes().setBuildList({{"A", nullptr}, {"B", nullptr}});
        // loadNow switches at once, so a test can create objects right away; load would wait for
        // the end of a frame.
        engine.scenes().loadNow(0);
    }
    Scene& scene() { return engine.scenes().active(); }
};

TEST_F(EngineFixture, MomentsRunInTheDocumentedOrder) {
    Object& o = scene().createObject("o");
    o.addComponent<Probe>("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));
    journal.clear();
    engine.frame();  // 1/60 s: no physics step owed yet
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
    journal.clear();
    // One frame is 0.0167 s, short of a 0.02 s step. Two make 0.0333 s, which covers one step and
    // carries 0.0133 s over. The start hook does not run again.
    engine.frame();  // 2/60 s: one 0.02 s step is owed
    EXPECT_EQ(journal, (std::vector<std::string>{"a:fixed", "a:update", "a:late"}));
}

TEST_F(EngineFixture, BuildScopeDelaysCreationUntilFieldsAreSet) {
    Probe* p;
    {
        // Holds back the hooks until the closing brace. Without it addComponent would run create
        // and enable at once, as in the test above, and log them under "x".
        BuildScope scope(engine);
        Object& o = scene().createObject("o");
        p = &o.addComponent<Probe>("x");
        EXPECT_TRUE(journal.empty());
        p->id = "y";
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"y:create", "y:enable"}));
}

TEST_F(EngineFixture, ActivationFollowsParentsAndPairsEnableWithDisable) {
    Object& parent = scene().createObject("parent");
    Object& child = scene().createObject("child", &parent);
    child.addComponent<Probe>("c");
    // Of these four calls only the first and the last change whether the child is effectively
    // active. Turning its own flag off while the parent is off logs nothing, nor does turning the
    // parent on while that flag is off. That leaves one disable, one enable and no second create.
    parent.setActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    child.setActive(false);
    parent.setActive(true);  // child still off by its own flag
    child.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:create", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(EngineFixture, ComponentsOfInactiveObjectsAreCreatedOnFirstActivation) {
    Object& o = scene().createObject("o");
    o.setActive(false);
    o.addComponent<Probe>("late");
    // Even create waits, so code in onCreate cannot count on having run just because the component
    // was added.
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create", "late:enable"}));
}

TEST_F(EngineFixture, DestroyIsVisibleAtOnceAndFreedAtFrameEnd) {
    Object& parent = scene().createObject("parent");
    Object& child = scene().createObject("child", &parent);
    Probe& p = child.addComponent<Probe>("c");
    WeakRef<Object> weakChild(child);
    WeakRef<Probe> weakProbe(p);
    // Gets start and the first updates out of the way, so that the journal below holds nothing but
    // the teardown.
    engine.frame();
    journal.clear();
    // Destroying the parent takes the child along. Weak references and lookups lose both at once
    // and disable runs now, but onDestroy waits for the end of the next frame.
    parent.destroy();
    EXPECT_FALSE(weakChild);
    EXPECT_FALSE(weakProbe);
    EXPECT_EQ(engine.find("child"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable"}));
    engine.frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"c:disable", "c:destroy"}));
    EXPECT_TRUE(scene().objects().empty());
}

TEST_F(EngineFixture, SceneLoadKeepsPersistentObjectsOnly) {
    Object& keep = scene().createObject("keep");
    keep.addComponent<Probe>("k");
    keep.setPersistent();
    scene().createObject("gone").addComponent<Probe>("g");
    // Returns true because the name is in the build list, not because the switch is done; an
    // unknown name gives false, as checked at the end.
    ASSERT_TRUE(engine.scenes().load("B"));
    EXPECT_EQ(scene().name(), "A");  // carried out at the end of the frame
    engine.frame();
    EXPECT_EQ(scene().name(), "B");
    EXPECT_EQ(scene().buildIndex(), 1);
    EXPECT_NE(engine.find("keep"), nullptr);
    EXPECT_EQ(engine.find("gone"), nullptr);
    // Searches for single entries because the frame also logs start and update calls that do not
    // matter here.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "g:destroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "k:destroy"), journal.end());
    EXPECT_FALSE(engine.scenes().load("Nowhere"));
}

TEST_F(EngineFixture, FindByNameAndPathSuffixAndType) {
    Object& canvas = scene().createObject("Canvas");
    Object& panel = scene().createObject("HomePanel", &canvas);
    Object& button = scene().createObject("playButton", &panel);
    button.addComponent<Probe>("b");
    EXPECT_EQ(engine.find("playButton"), &button);
    // A path may leave out the outer parents, here Canvas, but the names it does give must match
    // the actual chain, so "Other/playButton" finds nothing.
    EXPECT_EQ(engine.find("HomePanel/playButton"), &button);
    EXPECT_EQ(engine.find("Other/playButton"), nullptr);
    EXPECT_EQ(engine.findFirst<Probe>()->id, "b");
    panel.setActive(false);
    // The button's own flag is still on; its inactive parent is enough to hide the component from
    // findFirst. The transform lookup below still reaches it, with a path that starts beneath the
    // canvas.
    EXPECT_EQ(engine.findFirst<Probe>(), nullptr);
    EXPECT_EQ(canvas.transform().find("HomePanel/playButton"), &button.transform());
}

TEST_F(EngineFixture, ReparentingKeepsWorldPlace) {
    Object& platform = scene().createObject("platform");
    platform.transform().setPosition({10, 2, 0});
    Object& rider = scene().createObject("rider");
    rider.transform().setPosition({11, 3, 0});
    rider.transform().setParent(&platform.transform());
    // The world place stays at 11, so the local x becomes 11 - 10 = 1. Moving the platform to 20
    // then carries the rider to 20 + 1 = 21, and detaching keeps that 21.
    EXPECT_FLOAT_EQ(rider.transform().localPosition().x, 1.0f);
    platform.transform().setPosition({20, 2, 0});
    EXPECT_FLOAT_EQ(rider.transform().position().x, 21.0f);
    rider.transform().setParent(nullptr);
    EXPECT_FLOAT_EQ(rider.transform().position().x, 21.0f);
    // The rider has no parent at this point, so the platform may go under it. The opposite link
    // would then close a loop, and the refusal leaves the rider's parent null.
    platform.transform().setParent(&rider.transform());
    rider.transform().setParent(&platform.transform());  // refused: would make a loop
    EXPECT_EQ(rider.transform().parent(), nullptr);
}

TEST_F(EngineFixture, TimeScaleStopsGameTimeNotRealTime) {
    engine.time().setTimeScale(0.0f);
    engine.run(1.0);
    // Scaled time must be exactly 0, while unscaled time is a sum of small frame steps and is
    // compared with a tolerance.
    EXPECT_DOUBLE_EQ(engine.time().time(), 0.0);
    EXPECT_NEAR(engine.time().unscaledTime(), 1.0, 1e-9);
    engine.time().setTimeScale(-1.0f);  // refused
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
}

TEST_F(EngineFixture, PhysicsStepsFollowElapsedTime) {
    struct Counter : Component {
        int steps = 0;
        void onFixedUpdate(float) override { ++steps; }
    };
    auto& c = scene().createObject("o").addComponent<Counter>();
    engine.run(1.0);
    // 1 s / 0.02 s = 50. Frames of 1/60 s do not line up with the steps, so the count comes out
    // right only if the remainder of each frame is carried over.
    EXPECT_EQ(c.steps, 50);
}

TEST_F(EngineFixture, DelayedCallsSurviveDeactivationButNotDestruction) {
    Object& o = scene().createObject("o");
    auto& p = o.addComponent<Probe>("p");
    int calls = 0;
    p.invoke(0.5, [&] { ++calls; });
    // Adds 100 so that the total tells the two calls apart: 1 means just the kept one ran, 101
    // would mean the cancelled one ran too.
    CallId cancelled = p.invoke(0.5, [&] { calls += 100; });
    p.cancelInvoke(cancelled);
    // The object stays inactive while the 0.5 s delay runs out, and the call must still fire.
    o.setActive(false);
    engine.run(0.6);
    EXPECT_EQ(calls, 1);
    // Scheduled while the object is inactive, then dropped by destroy, so calls stays at 1
    // although 0.5 s is well past the delay.
    p.invoke(0.1, [&] { ++calls; });
    o.destroy();
    engine.run(0.5);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineFixture, PoolReusesTakenBackClones) {
    int built = 0;
    TemplateRegistry::instance().add("Test/Bullet", [&](Scene& s, Object* parent) -> Object& {
        // Counts real builds, which shows that the second spawn reused the first clone instead of
        // making another at the same address.
        ++built;
        Object& o = s.createObject("Bullet", parent);
        o.addComponent<Probe>("bullet");
        return o;
    });
    ObjectPool pool;
    Object* a = pool.spawn("Test/Bullet", {1, 2, 0});
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2.0f);
    pool.despawn(*a);
    // A clone that was handed back is switched off, not destroyed, so the pointer a is still good
    // for the comparison below.
    EXPECT_FALSE(a->activeSelf());
    Object* b = pool.spawn("Test/Bullet", {3, 0, 0});
    EXPECT_EQ(a, b);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(pool.spawn("Test/Nothing", {0, 0, 0}), nullptr);
}

// Pooled items restart themselves (and pay rewards) in onEnable: building them ahead of use
// must not run it, only each hand-out does.
TEST_F(EngineFixture, PrewarmedClonesWakeOnlyWhenHandedOut) {
    TemplateRegistry::instance().add("Test/Reward", [](Scene& s, Object* parent) -> Object& {
        Object& o = s.createObject("Reward", parent);
        o.addComponent<Probe>("reward");
        return o;
    });
    ObjectPool pool;
    journal.clear();
    // The clones are built inactive as far as the hooks can tell: not even create may run before
    // the first hand-out.
    pool.prewarm("Test/Reward", 2);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pool.idleCount("Test/Reward"), 2);
    pool.spawn("Test/Reward", {0, 0, 0});
    EXPECT_EQ(journal, (std::vector<std::string>{"reward:create", "reward:enable"}));
    // Still 2 after the spawn: the pool handed out an idle clone rather than building a third.
    EXPECT_EQ(pool.madeCount("Test/Reward"), 2);
}

}  // namespace

namespace {
// Logs its id from the destructor, so the list shows the order of destruction. out must outlive
// the engine that owns the system.
struct OrderedSystem : EngineSystem {
    std::vector<std::string>* out;
    std::string id;
    OrderedSystem(std::vector<std::string>* o, std::string i) : out(o), id(std::move(i)) {}
    ~OrderedSystem() override { out->push_back(id); }
    void step(Phase, Engine&) override {}
};
}  // namespace

// A later service may use an earlier one (a network worker posting to the dispatcher) while it
// shuts down, so the earlier one must outlive it.
TEST(EngineSystems, AreDestroyedNewestFirst) {
    // Declared outside the block because the systems write to it while the engine is being
    // destroyed.
    std::vector<std::string> order;
    {
        Engine e;
        e.addSystem<OrderedSystem>(&order, "first");
        e.addSystem<OrderedSystem>(&order, "second");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

namespace {
/// Looks the scene up while it is torn down, as services reached through a singleton do.
struct LooksUpOnDisable : engine::Component {
    // Must be set before the component is disabled, because onDisable writes through it without a
    // null check whenever it finds another component.
    int* seen = nullptr;
    void onDisable() override {
        engine::Engine* e = engine::Engine::current();
        if (e && e->findFirst<LooksUpOnDisable>() != nullptr) ++*seen;
        // Adds an object to the active scene while that scene is being taken apart, so the
        // teardown has to cope with its object list growing underneath it.
        if (e) e->scenes().active().createObject("MadeDuringTeardown");
    }
};
}  // namespace

TEST(EngineTeardown, HooksMayStillReachTheScenesWhileTheEngineGoes) {
    int seen = 0;
    {
        engine::Engine e;
        e.scenes().setBuildList({{"Test", nullptr}});
        e.scenes().loadNow(0);
        for (int i = 0; i < 2; ++i)
            e.scenes().active().createObject("A").addComponent<LooksUpOnDisable>().seen = &seen;
        e.frame();
    }
    // A lower bound, because what the last component to go can still find is left open.
    EXPECT_GE(seen, 1);  // the first to go still finds the second
}
