// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "toolkit/singletons/manual_singleton_mono.h"
#include "toolkit/singletons/singleton.h"
#include "toolkit/singletons/singleton_component.h"
#include "toolkit/singletons/singleton_mono.h"
#include "toolkit/singletons/singleton_resource.h"

using namespace engine;

namespace {

struct Hub : toolkit::SingletonComponent<Hub> {
    static constexpr std::string_view kTypeName = "Hub";
    int placed = 0;
};
// The dotted name shows that the prefix is dropped when the object is named: "ui.Canvas" becomes
// "[@Canvas]".
struct Canvas : toolkit::SingletonMono<Canvas> {
    static constexpr std::string_view kTypeName = "ui.Canvas";
};
struct Holder : toolkit::ManualSingletonMono<Holder> {};
struct Dialog : toolkit::SingletonResource<Dialog> {
    static constexpr std::string_view kTypeName = "Dialog";
};
struct Counter : toolkit::Singleton<Counter> {
    int n = 0;
};

// Gives a test its own Engine with two empty scenes, the first one loaded. The log is cleared
// last, so lines written while loading do not count in tests that expect an empty log.
struct SingletonTest : testing::Test {
    Engine engine;
    void SetUp() override {
        engine.time().setDeterministic(true);
        engine.scenes().setBuildList({{"A", nullptr}, {"B", nullptr}});
        engine.scenes().loadNow(0);
        Log::clearLines();
    }
    Scene& scene() { return engine.scenes().active(); }
    // Runs one frame after the request, so the new scene is active on return. References to
    // non-persistent components of the old scene must not be used afterwards.
    void loadScene(int i) {
        engine.scenes().load(i);
        engine.frame();
    }
};

}  // namespace

TEST_F(SingletonTest, ComponentServiceIsFoundThenMadeWithOneErrorLine) {
    Hub& placed = scene().createObject("sdk").addComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), &placed);
    EXPECT_TRUE(Log::lines().empty());

    loadScene(1);  // not persistent: the slot now points at a destroyed component
    Hub* made = Hub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Hub");
    // The text has no space after the type name, so the search string must be spelled the same
    // way. Together with the line total below it shows that the second Instance() call logs
    // nothing more.
    EXPECT_EQ(Log::count(Log::Level::Error, "Hubis nothing"), 1);
    EXPECT_EQ(Hub::Instance(), made);
    EXPECT_EQ(Log::lines().size(), 1u);
}

TEST_F(SingletonTest, EachSceneFindsItsOwnServiceAfterALoad) {
    Hub& first = scene().createObject("sdk").addComponent<Hub>();
    EXPECT_EQ(Hub::Instance(), &first);
    // Replaces the list while scene A stays loaded. Index 1 now places its own Hub, so Instance()
    // has to search again once the first is gone; making a new one would give placed == 0 and an
    // error line.
    engine.scenes().setBuildList(
        {{"A", nullptr}, {"B", [](Scene& s) { s.createObject("sdk2").addComponent<Hub>().placed = 2; }}});
    loadScene(1);
    ASSERT_NE(Hub::Instance(), nullptr);
    EXPECT_EQ(Hub::Instance()->placed, 2);
    EXPECT_TRUE(Log::lines().empty());
}

TEST_F(SingletonTest, ASecondComponentServiceDestroysItselfButNotItsObject) {
    Hub& first = scene().createObject("a").addComponent<Hub>();
    Object& other = scene().createObject("b");
    Hub& second = other.addComponent<Hub>();
    // No frame runs in between: the duplicate is already marked destroyed when addComponent
    // returns.
    EXPECT_TRUE(second.destroyed());
    EXPECT_FALSE(other.destroyed());
    EXPECT_FALSE(first.destroyed());
    EXPECT_TRUE(first.CheckInstance());
    EXPECT_EQ(Hub::Instance(), &first);
}

TEST_F(SingletonTest, MonoServiceIsMadeQuietlyUnderABracketedSimpleName) {
    // Must come before I(), which makes the service; the query itself makes nothing.
    EXPECT_FALSE(Canvas::IsInstanceValid());
    Canvas* c = Canvas::I();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->object().name(), "[@Canvas]");
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_TRUE(Canvas::IsInstanceValid());
    Canvas& extra = scene().createObject("x").addComponent<Canvas>();  // coexists, no duplicate test
    EXPECT_FALSE(extra.destroyed());
    EXPECT_EQ(Canvas::instance(), c);
}

TEST_F(SingletonTest, ManualHolderFirstCreatedStaysTheInstance) {
    EXPECT_EQ(Holder::I(), nullptr);
    Holder& a = scene().createObject("a").addComponent<Holder>();
    Holder& b = scene().createObject("b").addComponent<Holder>();
    EXPECT_EQ(Holder::I(), &a);
    // Destroying a holder that is not the instance must leave the slot alone, or `a` would be lost
    // here.
    b.object().destroy();
    engine.frame();
    EXPECT_EQ(Holder::I(), &a);
    a.object().destroy();
    EXPECT_EQ(Holder::I(), nullptr);  // at once, not only at the end of the frame
    engine.frame();
    EXPECT_FALSE(Holder::IsInstanceValid());
}

TEST_F(SingletonTest, ResourceServiceIsMadeFromItsTemplateAndSurvivesLoads) {
    // The path is put before kTypeName, giving the key "Prefabs/Dialog" registered below. It has
    // to be set before the first Instance() call.
    Dialog::path = "Prefabs/";
    TemplateRegistry::instance().add("Prefabs/Dialog", [](Scene& s, Object* parent) -> Object& {
        Object& root = s.createObject("DialogRoot", parent);
        // The component sits on a child, so the service has to be looked for below the template's
        // root and not just on it.
        s.createObject("body", &root).addComponent<Dialog>();
        return root;
    });
    Dialog* d = Dialog::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->object().persistent());
    loadScene(1);
    EXPECT_EQ(Dialog::Instance(), d);
    Dialog::path = "Missing/";
    // The slot must be empty before the next request, otherwise the living dialog would be
    // returned and "Missing/Dialog" never looked up.
    d->object().destroy();
    engine.frame();
    EXPECT_EQ(Dialog::Instance(), nullptr);
    EXPECT_EQ(Log::count(Log::Level::Error, "Hubis nothing"), 0);
    EXPECT_FALSE(Log::lines().empty());  // the unknown template is logged
    // The path is static and outlives this test, so it is put back to empty.
    Dialog::path.clear();
}

TEST(Singleton, OneInstanceForTheWholeProcess) {
    Counter::I().n = 4;
    EXPECT_EQ(&Counter::instance(), &Counter::I());
    EXPECT_EQ(Counter::instance().n, 4);
}
