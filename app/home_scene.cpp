// SPDX-License-Identifier: MIT
// The home scene: the hero in his worn skin on a little island of the current world, the worn
// spirit bobbing beside him, confetti after a win, and the home panel on the menu canvas.
#include <array>
#include <string>

#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "effects/image/bloom_effect.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/template_registry.h"
#include "engine/models/model_parts.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "gameplay/hero_anim/home_idle_animator.h"
#include "gameplay/models/spirit_model.h"
#include "gameplay/models/world_theme.h"
#include "gameplay/player/skin_model.h"
#include "gameplay/spirit/spirit_content.h"
#include "screens/card_gift/card_gift_popup.h"
#include "screens/daily_reward/daily_reward_popup.h"
#include "screens/home/home_character.h"
#include "screens/home/home_controller.h"
#include "screens/home/home_panel.h"
#include "screens/level_select/sellect_level_popup.h"
#include "screens/options/options_popup.h"
#include "screens/settings/comming_soon_popup.h"
#include "screens/settings/credit_popup.h"
#include "screens/settings/setting_popup.h"
#include "screens/shop/skin_popup.h"
#include "screens/spin/spin_popup.h"
#include "services/boot/data_manager.h"
#include "toolkit/ui/canvas_manager.h"

namespace app {

namespace {

using engine::Object;
using gameplay::WorldTheme;

/// Keeps the spirit bobbing. (The music, asked for once by the loading screen, runs on.)
class HomeAmbience : public engine::Component {
  public:
    // The reference is weak, so if the holder is gone when onStart runs, get() gives null and no
    // tween is started.
    engine::WeakRef<Object> spiritHolder;
    void onStart() override {
        // The end height is computed from the present one, so the holder must be in place before
        // onStart. From the 1.1 set in buildHomeScene it rises to 1.28 in 1.4 s and returns in the
        // same time, without end. The motion is in local space, so it holds while the character
        // turns.
        if (Object* s = spiritHolder.get())
            if (auto* tweens = engine::TweenManager::current())
                tweens
                    ->moveAxis(*s, engine::AxisY, s->transform().localPosition().y + 0.18f, 1.4f,
                               engine::Space::Local)
                    .ease(engine::Ease::InOutSine)
                    .loops(-1, engine::LoopType::Yoyo);
    }
};

/// Glow colours of the spirits, by id (their models are tinted wisps until they have their own).
constexpr std::array<glm::vec3, 7> kSpiritGlow{{{0.55f, 1.5f, 2.2f},
                                                {2.4f, 0.9f, 0.3f},
                                                {0.7f, 1.6f, 2.6f},
                                                {0.6f, 2.2f, 0.6f},
                                                {2.4f, 2.0f, 0.5f},
                                                {1.2f, 0.4f, 2.2f},
                                                {2.0f, 1.0f, 2.0f}}};

// Builds one world's ground, hills, clouds and props under a single root, so that the whole world
// can be shown or hidden through one object. The root stays at the origin and is returned active;
// the worlds built this way share the same space.
Object& backdrop(engine::Scene& scene, WorldTheme::Id theme, const char* name) {
    Object& root = scene.createObject(name);
    // Returns the new part so that the caller can go on setting it up, as the clouds do to stop
    // receiving shadows as well.
    auto place = [&](const char* n, std::shared_ptr<engine::Mesh> mesh, glm::vec3 pos, float yaw,
                     bool shadows) {
        Object& o = engine::ModelParts::part(scene, root, n, pos, std::move(mesh));
        o.transform().setLocalEulerAngles({0, yaw, 0});
        if (!shadows) o.getComponent<engine::MeshRenderer>()->castShadows = false;
        return &o;
    };
    // The island the hero stands on, and a smaller one behind.
    place("Ground", WorldTheme::block(theme, {9.0f, 2.0f, 4.0f}), {0, -1.0f, -0.6f}, 0, true);
    place("Ground2", WorldTheme::block(theme, {6.0f, 3.0f, 3.0f}), {-5.5f, -1.2f, -6.0f}, 0, true);
    place("Ground3", WorldTheme::block(theme, {5.0f, 2.4f, 3.0f}), {6.0f, -1.6f, -7.0f}, 0, true);
    // The remainders vary the row without random numbers, so the scene is the same on each run.
    // The first size goes 16, 19, 22 and repeats; hills with odd i get the larger second size, 7
    // instead of 5, and stand further back, at z -30 instead of -26.
    for (int i = 0; i < 6; ++i)
        place("Hill", WorldTheme::hill(theme, 16.0f + 3.0f * (i % 3), 5.0f + 2.0f * (i % 2)),
              {-24.0f + i * 10.0f, -4.0f, -26.0f - 4.0f * (i % 2)}, 0, false);
    // Five clouds from x = -12 to x = 14, at heights 4.5, 5.7 and 6.9 in turn.
    for (int i = 0; i < 5; ++i) {
        auto* c = place("Cloud", WorldTheme::cloud(3.0f + (i % 3)),
                        {-12.0f + i * 6.5f, 4.5f + 1.2f * (i % 3), -18.0f}, 0, false);
        c->getComponent<engine::MeshRenderer>()->receiveShadows = false;
    }
    // Props stand back, framing the hero without covering the side buttons.
    const std::array<glm::vec4, 6> props{{{-3.0f, 0, -2.4f, 1.5f},
                                          {3.1f, 0, -2.3f, 1.7f},
                                          {-1.9f, 0, -2.5f, 0.9f},
                                          {2.0f, 0, -2.5f, 0.8f},
                                          {-5.0f, 1.8f, -6.0f, 2.2f},
                                          {6.5f, 1.2f, -7.0f, 2.4f}}};
    // The first three numbers of an entry are the position and the fourth is the size; glm::vec3
    // drops the fourth. The variant alternates between 0 and 1, and each prop is turned 30 degrees
    // further than the one before.
    for (std::size_t i = 0; i < props.size(); ++i)
        place("Prop", WorldTheme::prop(theme, props[i].w, static_cast<int>(i % 2)), glm::vec3(props[i]),
              30.0f * i, true);
    return root;
}

// Builds three one-shot emitters that differ only in their pair of start colours. Each emits for 4
// s at 28 a second, so about 112 particles, which stays under its cap of 160. The last ones fade
// up to 3.2 s after emission ends.
Object& confetti(engine::Scene& scene) {
    Object& root = scene.createObject("confeti");
    root.transform().setPosition({0, 3.0f, -0.5f});
    const std::array<std::pair<glm::vec4, glm::vec4>, 3> colours{
        {{{1.0f, 0.35f, 0.45f, 1}, {1.0f, 0.85f, 0.2f, 1}},
         {{0.3f, 0.8f, 1.0f, 1}, {0.5f, 1.0f, 0.4f, 1}},
         {{0.8f, 0.5f, 1.0f, 1}, {1.0f, 1.0f, 1.0f, 1}}}};
    for (const auto& [a, b] : colours) {
        Object& o = scene.createObject("burst", &root);
        o.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
            .maxParticles = 160,
            .looping = false,
            .duration = 4.0f,
            .rateOverTime = 28.0f,
            .startLifetime = {2.2f, 3.2f},
            .startSpeed = {0.3f, 1.2f},
            .startSize = {0.1f, 0.16f},
            .startColor = a,
            .startColor2 = b,
            .endColor = {1, 1, 1, 0.2f},
            .endSize = 0.9f,
            .gravity = {0, -1.4f, 0},
            .drag = 0.4f,
            .shape = engine::ParticleSettings::Shape::Box,
            .boxSize = {6.0f, 0.2f, 1.5f},
            .additive = false,
        });
    }
    // Left inactive so that building the scene does not set off the burst; home.confeti is the
    // handle for switching it on.
    root.setActive(false);
    return root;
}

/// The hero models, built as the levels build them: the base model (skins 0–7) and one per
/// skin with a model of its own, each idling on its own animator.
void heroes(engine::Scene& scene, screens::HomeController& home, Object& character) {
    // Makes one idling model under the character. Its 42 degrees add to the character's own -20
    // about the same axis, so the model stands at a yaw of 22 degrees.
    auto idler = [&](const std::string& name, int skin) -> Object& {
        Object& o = scene.createObject(name, &character);
        // Turned a little towards the camera; on the holder, so that no idle undoes it.
        o.transform().setLocalEulerAngles({0.0f, 42.0f, 0.0f});
        auto& anim = o.addComponent<engine::Animator>();
        anim.setController(gameplay::homeIdleAnimator());
        gameplay::SkinModel::buildLook(scene, o, skin);
        // This comes after buildLook so that the animator binds to the parts that call has just
        // made.
        anim.rebind();
        o.addComponent<screens::HomeCharacter>().anim = &anim;
        return o;
    };
    // The base model takes index 0 and stays active. It serves all ids below kBaseSkins, so an
    // index in home.skins is not a skin id: the first skin with its own model sits at index 1,
    // whatever its id.
    home.skins.push_back(&idler("HeroBase", 0));
    const auto* data = scene.engine().findFirst<services::DataManager>();
    // Without a DataManager the list holds just the base model.
    if (!data) return;
    for (const auto& s : data->skinsData.skinInform) {
        if (s.id < screens::HomeController::kBaseSkins) continue;
        Object& o = idler("Skin_" + std::to_string(s.id), s.id);
        o.setActive(false);
        home.skins.push_back(&o);
    }
}

// Adds one object per entry of spiritInform, in the same order, so an index in home.spirit is also
// the index of the entry. Without a DataManager a single spirit is built; with an empty list there
// is none.
void spirits(engine::Scene& scene, screens::HomeController& home, Object& holder) {
    const auto* data = scene.engine().findFirst<services::DataManager>();
    const int count = data ? static_cast<int>(data->spiritData.spiritInform.size()) : 1;
    const auto& templates = engine::TemplateRegistry::instance();
    for (int i = 0; i < count; ++i) {
        const std::string path =
            data ? data->spiritData.spiritInform[static_cast<std::size_t>(i)].spiritObj : "";
        // The registry is asked first, so an empty or unregistered path leaves the pointer null
        // and leads to the built model below.
        Object* o = !path.empty() && templates.has(path) ? templates.instantiateUnder(path, holder) : nullptr;
        // The glow is taken by index modulo the seven colours, so an eighth spirit (i = 7) gets
        // the first colour again.
        if (!o) {
            o = &scene.createObject("Spirit_" + std::to_string(i), &holder);
            gameplay::SpiritModel::build(scene, *o,
                                         kSpiritGlow[static_cast<std::size_t>(i) % kSpiritGlow.size()]);
        }
        // Only the first spirit starts out visible; the others wait inactive in the list.
        o->setActive(i == 0);
        home.spirit.push_back(o);
    }
}

}  // namespace

void buildHomeScene(engine::Scene& scene) {
    // The templates are registered ahead of the CanvasManager made at the end, so they exist
    // before anything there can ask for them.
    screens::HomePanel::RegisterTemplate();
    screens::DailyRewardPopup::RegisterTemplate();
    screens::SpinPopup::RegisterTemplate();
    screens::CardGiftPopup::RegisterTemplate();
    screens::SellectLevelPopup::RegisterTemplate();
    screens::SettingPopup::RegisterTemplate();
    screens::CreditPopup::RegisterTemplate();
    screens::CommingSoonPopup::RegisterTemplate();
    screens::SkinPopup::RegisterTemplate();
    screens::OptionsPopup::RegisterTemplate();
    // This has to come before spirits(), which looks each path up in the TemplateRegistry and
    // builds a tinted wisp for one it does not find.
    gameplay::registerSpiritContent();  // the spirits' own models, as in the levels
    data::Gamedata* gd = data::Gamedata::I();
    // Without game data the scene takes the look of level 1.
    const int level = gd ? gd->CurrentLevel() : 1;
    // The theme chosen here sets only the light and the sky; the three backdrops below are built
    // whatever the level.
    const auto theme = WorldTheme::forLevel(level);
    const auto& look = WorldTheme::look(theme);

    Object& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    auto& light = sun.addComponent<engine::Light>();
    light.color = look.sun, light.intensity = look.sunIntensity;
    light.ambientSky = look.ambientSky, light.ambientGround = look.ambientGround;

    Object& rig = scene.createObject("HomeCameraRig");
    rig.transform().setPosition({0.0f, 1.35f, 5.2f});
    rig.transform().setEulerAngles({-7.0f, 0.0f, 0.0f});
    Object& camObj = scene.createObject("camera", &rig);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.skyTop = look.skyTop, cam.skyHorizon = look.skyHorizon, cam.skyBottom = look.skyBottom;
    cam.fieldOfView = 38.0f;
    auto& bloom = camObj.addComponent<effects::BloomEffect>();
    // The threshold of 1.1 lies below the strongest channel of each kSpiritGlow colour (2.0 to
    // 2.6), so the wisps can bloom.
    bloom.threshold = 1.1f, bloom.softThreshold = 0.5f, bloom.intensity = 0.5f, bloom.iterations = 6;

    Object& homeObj = scene.createObject("HomeController");
    Object& character = scene.createObject("character");
    character.transform().setEulerAngles({0.0f, -20.0f, 0.0f});
    // As a child of the character, the holder turns with him and keeps its place at his side.
    Object& spiritHolder = scene.createObject("spiritHolder", &character);
    spiritHolder.transform().setLocalPosition({0.8f, 1.1f, 0.2f});
    spiritHolder.transform().setLocalScale(glm::vec3(0.6f));

    auto& home = homeObj.addComponent<screens::HomeController>();
    home.character = &character;
    home.camera = &camObj;
    // The controller receives the worlds in this order, and all of them are active at this point;
    // a new theme needs its own entry here.
    home.mapObj = {&backdrop(scene, WorldTheme::Id::Meadow, "MapMeadow"),
                   &backdrop(scene, WorldTheme::Id::Canyon, "MapCanyon"),
                   &backdrop(scene, WorldTheme::Id::Crystal, "MapCrystal")};
    home.confeti = &confetti(scene);
    heroes(scene, home, character);
    spirits(scene, home, spiritHolder);
    // Added after the holder has been placed, because the bobbing starts from the height it finds.
    homeObj.addComponent<HomeAmbience>().spiritHolder = &spiritHolder;

    Object& canvas = scene.createObject("HomeCanvas");
    canvas.addComponent<engine::Canvas>().sortOrder = 10;
    // No panel is created in this function: the canvas is left with only its manager, and the
    // panels are known just through their templates.
    canvas.addComponent<toolkit::CanvasManager>();
}

}  // namespace app
