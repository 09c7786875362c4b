// SPDX-License-Identifier: MIT
// A level scene built from its Tiled map (assets/levels/Level_n.tmj) when there is one: the
// terrain in its theme, the hero at the map's start point with the spirit and the controls, the camera rig
// and the sky. Levels without a map yet say so and lead back home.
#include <filesystem>
#include <string>

#include "app/level_classes.h"
#include "app/placeholder_scenes.h"
#include "app/scene_builders.h"
#include "app/spirit_setup.h"
#include "effects/image/bloom_effect.h"
#include "effects/image/deferred_fog_effect.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/template_registry.h"
#include "engine/models/model_parts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tiled/component_classes.h"
#include "gameplay/camera/camera_shake.h"
#include "gameplay/camera/level_framing.h"
#include "gameplay/camera/simple_camera_controller.h"
#include "gameplay/level/game_manager.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_terrain.h"
#include "gameplay/level/level_terrain_view.h"
#include "gameplay/level_flow/level_manager.h"
#include "gameplay/level_flow/start_point.h"
#include "gameplay/models/world_theme.h"
#include "gameplay/player/hero_templates.h"
#include "gameplay/player/player.h"
#include "screens/hud/level_canvas.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"

namespace app {

namespace {

/// Hills and clouds far behind, trees along the back of the path: the level's backdrop.
/// `left` is the world x of the map's left edge, `width` its width.
void addBackdrop(engine::Scene& scene, gameplay::WorldTheme::Id theme, float left, float width,
                 float groundTop) {
    engine::Object& root = scene.createObject("Backdrop");
    // Positions are relative to the root, which stays where it was created. The piece is returned
    // so that the loops can change its shadow flags.
    auto place = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, glm::vec3 pos, float yaw = 0.0f) {
        engine::Object& o = engine::ModelParts::part(scene, root, name, pos, std::move(mesh));
        o.transform().setLocalEulerAngles({0, yaw, 0});
        return &o;
    };
    // Hills stand 12 apart, from 10 left of the map to beyond its right edge. With width 100 the
    // loop runs while i * 12 < 124, so i goes from 0 to 10: eleven hills, the last at left + 110.
    // The modulo terms vary size and depth, and the pattern repeats after six hills.
    for (int i = 0; i * 12.0f < width + 24.0f; ++i) {
        auto* hill =
            place("Hill", gameplay::WorldTheme::hill(theme, 22.0f + 4.0f * (i % 3), 6.0f + 2.0f * (i % 2)),
                  {left - 10.0f + i * 12.0f, groundTop - 5.0f, -38.0f - 6.0f * (i % 2)});
        hill->getComponent<engine::MeshRenderer>()->castShadows = false;
    }
    // Clouds follow the same scheme at a spacing of 9: width 100 gives fourteen, the last at left
    // + 111. They hang 9, 10.5 or 12 above groundTop.
    for (int i = 0; i * 9.0f < width + 18.0f; ++i) {
        auto* cloud = place("Cloud", gameplay::WorldTheme::cloud(4.0f + (i % 3)),
                            {left - 6.0f + i * 9.0f, groundTop + 9.0f + 1.5f * (i % 3), -30.0f});
        cloud->getComponent<engine::MeshRenderer>()->castShadows = false;
        cloud->getComponent<engine::MeshRenderer>()->receiveShadows = false;
    }
    // Trees stand on the back of the path (the terrain is 3 deep), where there is ground under them.
    auto* terrain = scene.engine().findFirst<gameplay::LevelTerrain>();
    // Counts trees across all solids without starting over, so size, kind and turn go on varying
    // from one platform to the next.
    int n = 0;
    if (terrain)
        for (const auto& b : terrain->solids) {
            // Narrow steps stay bare. A solid exactly 3 wide gets one tree, 1.5 from its left
            // edge; one 12 wide gets two, at 1.5 and 6.8, because the next at 12.1 would pass the
            // limit of 11.
            if (b.size.x < 3.0f) continue;
            for (float x = b.min.x + 1.5f; x < b.min.x + b.size.x - 1.0f; x += 5.3f, ++n)
                place("Tree", gameplay::WorldTheme::prop(theme, 2.4f + 0.6f * (n % 3), n % 2),
                      {x, b.min.y + b.size.y, -1.1f}, 25.0f * n);
        }
}

// An unknown or misspelled theme name falls back to the meadow without an error, just as "meadow"
// itself does.
gameplay::WorldTheme::Id themeOf(const std::string& name) {
    if (name == "canyon") return gameplay::WorldTheme::Id::Canyon;
    if (name == "crystal") return gameplay::WorldTheme::Id::Crystal;
    return gameplay::WorldTheme::Id::Meadow;
}

}  // namespace

// Builds the map first, because what follows looks up objects the loader made: the terrain for
// theme and width, the start point for the hero. If the map file is missing or fails to build, the
// scene gets the notice with the level's number instead, and none of the hero, camera or backdrop
// steps run.
void buildLevelScene(engine::Scene& scene, int level) {
    // The maps lie in a "levels" folder beside the catalogue folder, not inside it.
    const std::filesystem::path folder = services::DataManager::CatalogueFolder().parent_path() / "levels";
    const std::string name = services::LoadSceneManager::LevelSceneName(level);
    std::error_code ec;
    // With the error code passed in, a file system error does not throw; it counts as a missing
    // map and leads to the notice.
    if (!std::filesystem::exists(folder / (name + ".tmj"), ec)) {
        buildNotice(scene, "LevelRoot", "Level " + std::to_string(level));
        return;
    }
    auto& classes = engine::ComponentClasses::instance();
    registerAllLevelClasses(classes);
    std::string error;
    if (!gameplay::LevelLoader::buildFile(scene, folder.string(), name, classes, error)) {
        engine::Log::error(error);
        buildNotice(scene, "LevelRoot", "Level " + std::to_string(level));
        return;
    }
    screens::buildLevelCanvas(scene);
    engine::Object& levelRoot = scene.createObject("LevelRoot");
    levelRoot.addComponent<gameplay::LevelManager>();
    levelRoot.addComponent<gameplay::GameManager>();
    engine::Object* terrainObj = scene.find("Terrain");
    // Stays in force when the map has no "Terrain" object or that object has no LevelTerrain.
    std::string themeName = "meadow";
    if (terrainObj) {
        terrainObj->addComponent<gameplay::LevelTerrainView>();
        if (auto* t = terrainObj->getComponent<gameplay::LevelTerrain>()) themeName = t->theme;
    }
    const auto theme = themeOf(themeName);
    const auto& look = gameplay::WorldTheme::look(theme);

    // Used when the map has no start point. The height also matters further down, where start.y
    // becomes the backdrop's ground height.
    glm::vec3 start(2.0f, 6.0f, 0.0f);
    if (auto* sp = scene.engine().findFirst<gameplay::StartPoint>()) start = sp->transform().position();
    // The first hero is the template's instance at the start point; revives make the next ones.
    gameplay::registerHeroTemplates();
    // The hero templates have to be registered before this instantiate call, which looks one up by
    // the manager's playerTemplate.
    auto& manager = *levelRoot.getComponent<gameplay::LevelManager>();
    engine::Object* hero = engine::TemplateRegistry::instance().instantiate(manager.playerTemplate, start);
    // If no hero came out, or he has no Player, playerScrip is left as it was; the camera rig
    // below reads it to find its target.
    if (auto* p = hero ? hero->getComponent<gameplay::Player>() : nullptr) manager.playerScrip = p;
    addSpiritAndControls(scene, hero);

    engine::Object& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    auto& light = sun.addComponent<engine::Light>();
    light.color = look.sun, light.intensity = look.sunIntensity;
    light.ambientSky = look.ambientSky, light.ambientGround = look.ambientGround;

    // The rig follows a point above the hero's feet (LevelFraming); the camera inside it shakes.
    engine::Object& rig = scene.createObject("CameraRig");
    // The tilt belongs to the rig, and the camera is its child with no offset of its own, so
    // following and shaking act on separate transforms.
    rig.transform().setEulerAngles({gameplay::LevelFraming::kPitchDegrees, 0.0f, 0.0f});
    auto& follow = rig.addComponent<gameplay::SimpleCameraController>();
    follow.setDistanceToTarget(gameplay::LevelFraming::kDistance);
    if (auto* p = manager.playerScrip.get()) follow.target = p->targetCamera;
    engine::Object& camObj = scene.createObject("MainCamera", &rig);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.skyTop = look.skyTop, cam.skyHorizon = look.skyHorizon, cam.skyBottom = look.skyBottom;
    cam.fieldOfView = gameplay::LevelFraming::kFieldOfView;
    camObj.addComponent<gameplay::CameraShake>();
    auto& fog = camObj.addComponent<effects::DeferredFogEffect>();
    // The look packs two things into one vector: rgb is the fog's colour and alpha its density.
    // The colour therefore gets an alpha of 1 here, and the density is passed on separately.
    fog.fogColor = glm::vec4(glm::vec3(look.fog), 1.0f);
    fog.fogDensity = look.fog.a;
    auto& bloom = camObj.addComponent<effects::BloomEffect>();
    bloom.threshold = 1.1f, bloom.softThreshold = 0.5f, bloom.intensity = 0.45f, bloom.iterations = 6;

    // Without a terrain the width stays 0, which still gives two hills and two clouds but no
    // trees. groundTop is the hero's start height, not a height measured from the terrain.
    float left = 0.0f, width = 0.0f, groundTop = start.y;
    if (auto* t = terrainObj ? terrainObj->getComponent<gameplay::LevelTerrain>() : nullptr)
        left = static_cast<float>(t->origin.x), width = static_cast<float>(t->size.x);
    addBackdrop(scene, theme, left, width, groundTop);
}

}  // namespace app
