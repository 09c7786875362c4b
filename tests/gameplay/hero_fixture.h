// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adapters/storage/data_folder.h"
#include "adapters/storage/device_id.h"
#include "adapters/storage/preference_store.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/layers/layers.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/level_flow/start_point.h"
#include "gameplay/player/hero_templates.h"
#include "gameplay/player/player.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/tracking/tracking_manager.h"
#include "tests/support/temp_folder.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/content/toast_mgr.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/save/save_game_manager.h"
#include "toolkit/ui/base_ui_menu.h"
#include "toolkit/ui/canvas_manager.h"

namespace herotest {

/// A stand-in for the HUD and the revive popup.
struct StubMenu : toolkit::BaseUIMenu {};

/// The game's build list in miniature: the kept services (progress record, catalogues, scene
/// loader, pools, fades), then "Home", "Level_1" … "Level_60" and "GetNewSkin". Each level is a
/// flat floor with the start point at the origin, a level controller, a menu canvas and the
/// hero made from his template at the start point.
struct HeroLevel : testing::Test {
    // Declared before the engine and therefore destroyed after it, so the folder is still there
    // while the engine shuts down.
    testsupport::TempFolder tmp;
    engine::Engine e;
    std::vector<int> hearts;  ///< UpdateHeart values, in order
    int revives = 0;          ///< EventID.Revivel posts

    void SetUp() override {
        engine::Log::setConsole(false);
        engine::Log::clearLines();
        // The folder must be set before the preferences are loaded below, so that they are read
        // from the test's own folder.
        adapters::DataFolder::setPath(tmp.path());
        adapters::DeviceId::setOverride("device-hero");
        adapters::PreferenceStore::instance().load();
        toolkit::CanvasManager::ResetForTests();
        // Fixed time steps make e.run cover the same number of frames on any machine.
        e.time().setDeterministic(true);
        e.addSystem<engine::UiEventSystem>();
        e.addSystem<engine::TweenManager>();
        e.addSystem<engine::PhysicsWorld>(gameplay::Layers::matrix());
        // Templates have to be registered before a level is loaded, because buildLevel makes the
        // hero from one.
        gameplay::registerHeroTemplates();
        addMenu("UI/GamePlayPanel", toolkit::eUILayer::Menu);  // the HUD gives the menu stack its path
        addMenu("UI/Popup/RevivePopup", toolkit::eUILayer::Popup);
        // The order fixes the scene indexes that play relies on: Loading is 0, Home 1, Level_1 to
        // Level_60 are 2 to 61, and GetNewSkin is 62.
        std::vector<engine::SceneManager::Entry> list;
        list.push_back({"Loading", [](engine::Scene& s) { buildServices(s); }});
        list.push_back({"Home", nullptr});
        for (int n = 1; n <= 60; ++n)
            list.push_back({"Level_" + std::to_string(n), [](engine::Scene& s) { buildLevel(s); }});
        list.push_back({"GetNewSkin", nullptr});
        e.scenes().setBuildList(list);
        // Loading scene 0 creates the services, and the frame after it lets them start and read
        // the progress record. Listening begins after that, so the counters hold nothing from
        // start-up.
        e.scenes().loadNow(0);
        e.frame();
        listen();
        engine::Log::clearLines();
    }
    void TearDown() override {
        // The dispatcher outlives the fixture and its listeners hold this, so they must be gone
        // before the fixture is. The saves, preferences and device id are shared too and would
        // leak into the next test.
        toolkit::EventDispatcher::ClearAllListener();
        toolkit::SaveGameManager::I().DeleteAll();
        adapters::PreferenceStore::instance().deleteAll();
        adapters::DeviceId::setOverride(std::nullopt);
        toolkit::CanvasManager::ResetForTests();
    }

    static void addMenu(const std::string& path, toolkit::eUILayer layer) {
        // The lambda copies layer and path because the registry keeps it long after this call has
        // returned. The path must begin with "UI/": "UI/Popup/RevivePopup" gives the identifier
        // "Popup/RevivePopup".
        engine::TemplateRegistry::instance().add(
            path, [layer, path](engine::Scene& s, engine::Object* p) -> engine::Object& {
                engine::Object& o = s.createObject("menu", p);
                o.addComponent<engine::RectTransform>().stretch();
                auto& m = o.addComponent<StubMenu>();
                m._UILayer = layer;
                m.UIIdentifier = path.substr(3);  // without "UI/"
                return o;
            });
    }
    static void buildServices(engine::Scene& s) {
        // The services go into the persistent scene, not into s, so they stay alive when play
        // loads a level.
        engine::Scene& kept = s.engine().scenes().persistent();
        toolkit::ToastMgr::BuildDefault(kept);
        engine::Object& o = kept.createObject("Services");
        o.addComponent<data::Gamedata>();
        o.addComponent<toolkit::AudioManager>();  // its first frame loads the progress record
        o.addComponent<services::TrackingManager>();
        o.addComponent<services::DataManager>();
        o.addComponent<services::LoadSceneManager>();
        o.addComponent<toolkit::ContentMgr>();
    }
    static void buildLevel(engine::Scene& s) {
        engine::Object& floor = s.createObject("Floor");
        floor.setLayer(gameplay::Layers::Ground);
        // The floor is 1 high around y = -0.5, which puts its top at 0, level with the start
        // point. It runs from x = -30 to 30.
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<engine::BoxCollider>(glm::vec3(60, 1, 3));
        s.createObject("Canvas").addComponent<toolkit::CanvasManager>();
        s.createObject("StartPoint").addComponent<gameplay::StartPoint>();
        s.createObject("CameraRig").addComponent<gameplay::SimpleCameraController>();
        engine::Object& root = s.createObject("LevelRoot");
        root.transform().setPosition({0, 3, 0});
        auto& lm = root.addComponent<gameplay::LevelManager>();
        // The controller is added before the hero because it names the template to use. If no hero
        // can be made, playerScrip is left as it was.
        if (auto* hero = engine::TemplateRegistry::instance().instantiate(lm.playerTemplate, glm::vec3(0.0f)))
            lm.playerScrip = hero->getComponent<gameplay::Player>();
    }

    void listen() {
        using toolkit::EventDispatcher;
        using toolkit::EventID;
        // These listeners are tied to no component, so nothing but the clearing in TearDown
        // removes them.
        EventDispatcher::RegisterListener(
            EventID::UpdateHeart,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam& p) {
                hearts.push_back(std::any_cast<std::int32_t>(p));
            }));
        EventDispatcher::RegisterListener(
            EventID::Revivel,
            toolkit::EventListener([this](engine::Component*, const toolkit::EventParam&) { ++revives; }));
    }

    // Valid once SetUp has loaded scene 0, which creates the record.
    data::Gamedata& gd() { return *data::Gamedata::I(); }
    /// Loads level n and lets it start.
    void play(int n) {
        // Two scenes come before the levels, so level 1 is index 2 and level 60 is index 61. An n
        // of 0 would load Home and 61 GetNewSkin.
        e.scenes().loadNow(n + 1);
        e.run(0.2);
    }
    // Needs a loaded level: Loading and Home have no level controller to find.
    gameplay::LevelManager& lm() { return *e.findFirst<gameplay::LevelManager>(); }
    /// The live hero (the newest one that is not dead).
    gameplay::Player* hero() {
        // The loop does not stop at a match, so the last living hero in the list wins, which
        // matters while a dead one is still in the scene. Null if there is none.
        gameplay::Player* found = nullptr;
        for (const auto& o : e.scenes().active().objects())
            if (!o->destroyed())
                if (auto* p = o->getComponent<gameplay::Player>(); p && !p->isDeath) found = p;
        return found;
    }
    // Unlike hero(), this also counts dead heroes that have not been destroyed, so it shows
    // whether an old one was left behind.
    int heroCount() {
        int n = 0;
        for (const auto& o : e.scenes().active().objects())
            if (!o->destroyed() && o->getComponent<gameplay::Player>()) ++n;
        return n;
    }
};

}  // namespace herotest
