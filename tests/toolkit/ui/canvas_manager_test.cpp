// SPDX-License-Identifier: MIT
#include "toolkit/ui/canvas_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/template_registry.h"
#include "engine/input/input.h"
#include "engine/ui/ui_event_system.h"
#include "toolkit/ui/system_loading_popup.h"

using namespace toolkit;

namespace {

// Identifiers in the order in which Pop ran. It is global, like `built`, because the templates
// create the menus and these have no link to the fixture. SetUp resets both.
std::vector<std::string> closed;
// Counts runs of the template builders, which tells a reused menu from a newly built one.
int built = 0;

struct TestMenu : BaseUIMenu {
    int safeChoices = 0;
    void HandleSafeChoice() override { ++safeChoices; }
    // Records the identifier before the base class closes the menu, so the list shows the order in
    // which closings begin.
    void Pop() override {
        closed.push_back(UIIdentifier);
        BaseUIMenu::Pop();
    }
};

// Registers a menu template under its full path. The layer is captured by value because the
// builder runs long after this call, and it is set before the menu is returned, so the manager can
// read it when placing the menu.
void addMenu(const std::string& path, eUILayer layer) {
    engine::TemplateRegistry::instance().add(
        path, [layer](engine::Scene& s, engine::Object* parent) -> engine::Object& {
            ++built;
            engine::Object& o = s.createObject("menu", parent);
            o.addComponent<engine::RectTransform>().stretch();
            o.addComponent<TestMenu>()._UILayer = layer;
            return o;
        });
}

struct MenuStack : testing::Test {
    engine::Engine e;
    engine::Input* input = nullptr;
    // The manager keeps static state between tests, so it is reset before the scene creates a new
    // one. Both scenes build their own CanvasManager, which lets a test change scene and go on
    // pushing menus.
    void SetUp() override {
        CanvasManager::ResetForTests();
        closed.clear();
        built = 0;
        e.time().setDeterministic(true);
        input = &e.addSystem<engine::Input>();
        e.addSystem<engine::UiEventSystem>();
        auto scene = [](engine::Scene& s) { s.createObject("Canvas").addComponent<CanvasManager>(); };
        e.scenes().setBuildList({{"Home", scene}, {"Level", scene}});
        e.scenes().loadNow(0);
        addMenu("UI/HomePanel", eUILayer::Menu);
        addMenu("UI/GamePlayPanel", eUILayer::Menu);
        addMenu("UI/Popup/SettingPopup", eUILayer::Popup);
        addMenu("UI/Popup/SkinPopup", eUILayer::Popup);
    }
};

TEST_F(MenuStack, StartupBuildsTheLayerContainers) {
    engine::Object* ui = e.find("Canvas/UI");
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->transform().childCount(), 4);
    EXPECT_EQ(ui->transform().child(2)->object().name(), "Popup");
    EXPECT_NE(e.find("Canvas/Ads"), nullptr);
    EXPECT_FLOAT_EQ(CanvasManager::ScreenScale(), 1.0f);
}

TEST_F(MenuStack, PoppedMenusAreHiddenAndReused) {
    BaseUIMenu* home = CanvasManager::Init("UI/", "HomePanel");
    ASSERT_NE(home, nullptr);
    BaseUIMenu* a = CanvasManager::Push("Popup/SettingPopup");
    EXPECT_EQ(a->object().transform().parent()->object().name(), "Popup");
    EXPECT_TRUE(CanvasManager::IsPopupShown());
    a->Pop();
    EXPECT_FALSE(a->object().activeSelf());
    EXPECT_FALSE(CanvasManager::IsPopupShown());  // popups leave their opened list
    BaseUIMenu* b = CanvasManager::Push("Popup/SettingPopup");
    EXPECT_EQ(a, b);
    // One build for HomePanel and one for SettingPopup: the second push brought back the hidden
    // instance. The next push finds that instance open and must build another.
    EXPECT_EQ(built, 2);
    BaseUIMenu* c = CanvasManager::Push("Popup/SettingPopup");  // no uniqueness check
    EXPECT_NE(b, c);
    EXPECT_EQ(c->object().transform().siblingIndex(), 1);  // drawn above the first
    EXPECT_EQ(CanvasManager::GetUIStackCount(eUILayer::Popup), 2);
    EXPECT_TRUE(CanvasManager::PopSelf(b, false));
    EXPECT_FALSE(CanvasManager::PopSelf(b, false));  // not open while the layer still has c
    EXPECT_TRUE(CanvasManager::PopSelf(home, false));
    EXPECT_TRUE(CanvasManager::PopSelf(home, false));  // an empty layer: true, nothing changes
    EXPECT_EQ(CanvasManager::Push("Popup/Nothing"), nullptr);
}

TEST_F(MenuStack, AMenuLayerPushClosesThePopupsMostRecentFirst) {
    // "UI/" becomes the prefix of later pushes, so "Popup/SettingPopup" is looked up as
    // "UI/Popup/SettingPopup".
    CanvasManager::Init("UI/", "HomePanel");
    CanvasManager::Push("Popup/SettingPopup");
    CanvasManager::Push("Popup/SkinPopup");
    CanvasManager::Push("GamePlayPanel");
    // The recorded identifiers are the names given to Push, without the "UI/" prefix.
    EXPECT_EQ(closed, (std::vector<std::string>{"Popup/SkinPopup", "Popup/SettingPopup"}));
    EXPECT_EQ(CanvasManager::GetCurrentMenu()->UIIdentifier, "GamePlayPanel");
}

TEST_F(MenuStack, AfterASceneChangeAFreshInstanceIsMade) {
    CanvasManager::Init("UI/", "HomePanel");
    BaseUIMenu* old = CanvasManager::Push("Popup/SettingPopup");
    // Leaves a hidden instance ready for reuse. It goes away with the scene "Home", so the next
    // push must not hand it out again.
    old->Pop();
    e.scenes().load("Level");
    e.frame();
    BaseUIMenu* fresh = CanvasManager::Push("Popup/SettingPopup");
    ASSERT_NE(fresh, nullptr);
    // HomePanel, the first popup and its replacement make three builds; 2 would mean that the
    // stale instance was reused.
    EXPECT_EQ(built, 3);
    EXPECT_EQ(&fresh->object().scene(), &e.scenes().active());
}

TEST_F(MenuStack, HoldingBackRepeatsEveryFifteenHundredthsExceptWhenBlocked) {
    auto* home = static_cast<TestMenu*>(CanvasManager::Init("UI/", "HomePanel"));
    input->keyDown("Escape");
    e.run(1.0);
    // One second holds 1.0 / 0.15 = 6.67 intervals, so six or seven calls fit, depending on where
    // the first one falls.
    EXPECT_GE(home->safeChoices, 6);
    EXPECT_LE(home->safeChoices, 7);
    int before = home->safeChoices;
    // Two blocks are tried in turn, lost focus and then the loading popup. Each lasts 0.5 s, long
    // enough for three repeats, and the count must not move during either.
    input->setFocused(false);
    e.run(0.5);
    input->setFocused(true);
    CanvasManager::ShowSystemLoadingPopup(true);
    e.run(0.5);
    EXPECT_EQ(home->safeChoices, before);
    EXPECT_TRUE(CanvasManager::IsSystemLoadingScreenShowing());
    CanvasManager::ShowSystemLoadingPopup(false);
    // Escape was never released, so 0.2 s, more than one interval, must bring another call.
    e.run(0.2);
    EXPECT_GT(home->safeChoices, before);
}

TEST_F(MenuStack, ABackTapWithinOneFrameIsSeen) {
    auto* home = static_cast<TestMenu*>(CanvasManager::Init("UI/", "HomePanel"));
    e.run(0.2);
    input->keyDown("Escape");
    // The key is up again before a frame runs. Checking just whether it is held would miss the
    // tap; the press itself has to be noticed.
    input->keyUp("Escape");
    e.run(0.05);
    EXPECT_EQ(home->safeChoices, 1);
}

TEST(SystemLoadingPopupText, CyclesEverySecond) {
    EXPECT_EQ(SystemLoadingPopup::textAt(0.5), "Loading.  ");
    EXPECT_EQ(SystemLoadingPopup::textAt(1.5), "Loading.. ");
    EXPECT_EQ(SystemLoadingPopup::textAt(2.5), "Loading...");
    // The text wraps after three seconds, so 3.2 reads like 0.2. Trailing spaces keep all the
    // strings at ten characters.
    EXPECT_EQ(SystemLoadingPopup::textAt(3.2), "Loading.  ");
}

}  // namespace
