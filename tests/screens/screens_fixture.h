// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/level_flow/level_manager.h"
#include "screens/hud/level_canvas.h"
#include "tests/services/shell_fixture.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace screenstest {

/// The game's loading scene and services with test doubles, the real home and new-skin scenes,
/// level scenes that hold only the level controller and the menu canvas (the HUD opens on their
/// first frame), and an empty developer scene "Sandbox". A rewarded video is loaded and ready.
struct ScreensFixture : shelltest::ShellFixture {
    engine::UiEventSystem* ui = nullptr;

    void SetUp() override {
        ShellFixture::SetUp();
        toolkit::CanvasManager::ResetForTests();
        bootScreens();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        toolkit::EventDispatcher::ClearAllListener();
        toolkit::CanvasManager::ResetForTests();
        gameplay::GameManager::coinCollect = 0;
        gameplay::GameManager::levelPlay = 0;
    }

    void bootScreens() {
        boot();
        e->addSystem<engine::TweenManager>();
        ui = &e->addSystem<engine::UiEventSystem>();
        std::vector<engine::SceneManager::Entry> list{{"Loading", app::buildLoadingScene},
                                                      {"Home", app::buildHomeScene}};
        for (int n = 1; n <= 60; ++n)
            list.push_back({"Level_" + std::to_string(n), [](engine::Scene& s) {
                                screens::buildLevelCanvas(s);
                                s.createObject("LevelRoot").addComponent<gameplay::LevelManager>();
                            }});
        list.push_back({"GetNewSkin", app::buildGetNewSkinScene});
        list.push_back({"Sandbox", emptyScene("SandboxRoot")});
        e->scenes().setBuildList(std::move(list));
        ASSERT_TRUE(runUntil([&] { return sdk().recordsParsed() && ads->initialized(); }));
        ads->completeLoad(true);
        frames(1);  // the fake network answers in the next frame
    }

    /// Loads a scene directly and runs its first frames.
    void open(const std::string& name) {
        e->scenes().load(name);
        frames(2);
    }
    /// Runs until the active scene is `name` (scene changes go through the fade).
    bool reach(const std::string& name) {
        for (int i = 0; i < 600 && scene() != name; ++i) e->frame();
        return scene() == name;
    }

    /// Marks the active scene; `reloaded()` turns true once a new copy of it (or another scene) is up.
    void mark() { e->scenes().active().createObject("testMarker"); }
    bool reloaded() {
        for (int i = 0; i < 600 && find("testMarker"); ++i) e->frame();
        frames(2);
        return !find("testMarker");
    }

    /// The first object of the active scene with this name, shown or hidden; "Parent/name"
    /// takes one under an object named Parent.
    engine::Object* find(const std::string& name) const {
        const auto slash = name.find('/');
        const std::string leaf = slash == std::string::npos ? name : name.substr(slash + 1);
        const std::string under = slash == std::string::npos ? "" : name.substr(0, slash);
        for (const auto& o : e->scenes().active().objects()) {
            if (o->destroyed() || o->name() != leaf) continue;
            if (under.empty()) return o.get();
            for (engine::Transform* t = o->transform().parent(); t; t = t->parent())
                if (t->object().name() == under) return o.get();
        }
        return nullptr;
    }
    /// All objects of the active scene with this name.
    std::vector<engine::Object*> all(const std::string& name) const {
        std::vector<engine::Object*> out;
        for (const auto& o : e->scenes().active().objects())
            if (!o->destroyed() && o->name() == name) out.push_back(o.get());
        return out;
    }
    template <class T>
    T& get(const std::string& name) const {
        engine::Object* o = find(name);
        EXPECT_NE(o, nullptr) << name;
        T* c = o ? o->getComponent<T>() : nullptr;
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    bool shown(const std::string& name) const {
        engine::Object* o = find(name);
        return o && o->activeInHierarchy();
    }
    std::string text(const std::string& name) const { return get<engine::Text>(name).text; }
    void click(const std::string& name) {
        auto& b = get<engine::Selectable>(name);
        b.pointerDown();
        b.pointerUp(true);
    }
    float timeScale() const { return e->time().timeScale(); }
    /// A key (or "PadA" …) held for one frame, then released.
    void tap(const char* key) {
        input->keyDown(key);
        frames(1);
        input->keyUp(key);
        frames(1);
    }

    /// Asks for nothing: ends the video that a click asked for, after its loading overlay.
    void endVideo(bool earned) {
        seconds(2.2);
        ads->finishVideo(earned);
        frames(1);
        ads->completeLoad(true);  // the next one is ready
        frames(1);
    }
    using ShellFixture::text;
};

}  // namespace screenstest
