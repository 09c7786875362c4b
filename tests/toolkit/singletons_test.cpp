// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "toolkit/singletons/manual_singleton_mono.h"
#include "toolkit/singletons/singleton.h"
#include "toolkit/singletons/singleton_component.h"
#include "toolkit/singletons/singleton_mono.h"
#include "toolkit/singletons/singleton_resource.h"

using namespace toolkit;
using engine::Log;

namespace {

// `marker` tells where an instance came from: 1 for scene A, 2 for scene B, and 0 for one made on
// demand in the scene "Empty".
struct Hub : SingletonComponent<Hub> {
    static constexpr const char* kTypeName = "Hub";
    int marker = 0;
};
// Declares no kTypeName, yet its object is expected to be called "[@Menu]", so the name has to
// come from the type itself.
struct Menu : SingletonMono<Menu> {};
struct Holder : ManualSingletonMono<Holder> {};
struct Dialog : SingletonResource<Dialog> {
    static constexpr const char* kTypeName = "Dialog";
};
struct Counter : Singleton<Counter> {
    int n = 0;
};

// Starts in scene A, whose builder places a Hub. The log is cleared before loading, so an error
// logged by the load would still show up in the counts.
struct Singletons : testing::Test {
    engine::Engine e;
    void SetUp() override {
        Log::clearLines();
        e.time().setDeterministic(true);
        e.scenes().setBuildList({{"A", [](engine::Scene& s) { s.createObject("hub").addComponent<Hub>().marker = 1; }},
                                 {"B", [](engine::Scene& s) { s.createObject("hub").addComponent<Hub>().marker = 2; }},
                                 {"Empty", nullptr}});
        e.scenes().loadNow(0);
    }
};

TEST_F(Singletons, ComponentServiceIsFoundPerSceneOrMadeWithOneErrorLine) {
    ASSERT_NE(Hub::Instance(), nullptr);
    EXPECT_EQ(Hub::Instance()->marker, 1);
    e.scenes().load("B");
    e.frame();
    EXPECT_EQ(Hub::Instance()->marker, 2);  // not persistent: the new scene's service
    e.scenes().load("Empty");
    e.frame();
    Hub* made = Hub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->object().name(), "Hub");
    // Three scenes have been visited by now. The Hubs of A and B were found silently, so the
    // single error belongs to "Empty".
    EXPECT_EQ(Log::count(Log::Level::Error, "Hubis nothing"), 1);
    EXPECT_EQ(Hub::Instance(), made);
}

TEST_F(Singletons, ASecondComponentServiceRemovesItself) {
    // This is the Hub placed by scene A. The one added below finds the slot taken and is marked
    // destroyed before a frame has run, while its object stays.
    Hub* first = Hub::Instance();
    engine::Object& o = e.scenes().active().createObject("another");
    Hub& second = o.addComponent<Hub>();
    EXPECT_TRUE(second.destroyed());
    EXPECT_FALSE(o.destroyed());
    EXPECT_EQ(Hub::Instance(), first);
}

TEST_F(Singletons, ManualHolderKeepsTheFirstAndNeverSearches) {
    EXPECT_EQ(Holder::I(), nullptr);
    Holder& a = e.scenes().active().createObject("a").addComponent<Holder>();
    Holder& b = e.scenes().active().createObject("b").addComponent<Holder>();
    EXPECT_EQ(Holder::I(), &a);
    b.object().destroy();
    e.frame();
    // The end of `b` must not empty a slot that holds `a`.
    EXPECT_EQ(Holder::I(), &a);
    a.object().destroy();
    e.frame();
    EXPECT_EQ(Holder::I(), nullptr);
}

TEST_F(Singletons, FindOrMakeAndResourceSingletons) {
    EXPECT_FALSE(Menu::IsInstanceValid());
    Menu* m = Menu::I();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->object().name(), "[@Menu]");
    EXPECT_TRUE(Menu::IsInstanceValid());
    // From here on the log covers just the making of the dialog, which must be silent.
    Log::clearLines();
    engine::TemplateRegistry::instance().add("Popups/Dialog", [](engine::Scene& s, engine::Object* p) -> engine::Object& {
        engine::Object& o = s.createObject("DialogRoot", p);
        o.addComponent<Dialog>();
        return o;
    });
    // Here path() returns a reference that is assigned through. The trailing slash is needed
    // because kTypeName is appended directly: "Popups/" and "Dialog" give "Popups/Dialog", the key
    // registered above.
    Dialog::path() = "Popups/";
    Dialog* d = Dialog::Instance();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->object().persistent());
    EXPECT_TRUE(Log::lines().empty());
    // Written through I() and read through instance(): both must reach the same object.
    Counter::I().n = 5;
    EXPECT_EQ(Counter::instance().n, 5);
}

}  // namespace
