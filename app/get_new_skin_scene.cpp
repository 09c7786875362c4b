// SPDX-License-Identifier: MIT
// The new-skin screen after a rescue level's first win: the freed character turns on a
// pedestal under a spotlight, with its name, the get-it-for-a-video button and a close button.
#include "app/scene_builders.h"
#include "effects/image/bloom_effect.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/models/world_theme.h"
#include "gameplay/pickups/pickup_models.h"
#include "screens/get_skin/get_skin_popup.h"
#include "screens/style/ui_builder.h"

namespace app {

// Builds the screen in three layers: light and camera, the stage with its holder and sparkles, and
// a canvas with the widgets. GetSkinPopup sits on the canvas object and is given pointers to the
// holder, the name label and both buttons, so everything it works on is created and wired here.
// The holder has no model yet, since this function is not told which skin was won.
void buildGetNewSkinScene(engine::Scene& scene) {
    // The Meadow look is used whatever level was won, so sun and ambient light stay the same; the
    // sky colours further down are set by hand instead.
    const auto& look = gameplay::WorldTheme::look(gameplay::WorldTheme::Id::Meadow);
    engine::Object& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles(look.sunEuler);
    auto& light = sun.addComponent<engine::Light>();
    light.color = look.sun, light.intensity = look.sunIntensity;
    light.ambientSky = look.ambientSky, light.ambientGround = look.ambientGround;

    engine::Object& rig = scene.createObject("CameraRig");
    rig.transform().setPosition({0.0f, 1.05f, 6.2f});
    rig.transform().setEulerAngles({-4.0f, 0.0f, 0.0f});
    engine::Object& camObj = scene.createObject("camera", &rig);
    auto& cam = camObj.addComponent<engine::Camera>();
    cam.skyTop = {0.16f, 0.13f, 0.42f, 1.0f};
    cam.skyHorizon = {0.55f, 0.42f, 0.85f, 1.0f};
    cam.skyBottom = {0.2f, 0.16f, 0.36f, 1.0f};
    cam.fieldOfView = 36.0f;
    auto& bloom = camObj.addComponent<effects::BloomEffect>();
    bloom.threshold = 1.0f, bloom.softThreshold = 0.5f, bloom.intensity = 0.6f, bloom.iterations = 6;

    engine::Object& stage = scene.createObject("Stage");
    stage.transform().setPosition({0.0f, 0.0f, 0.0f});
    engine::Object& holder = scene.createObject("skin", &stage);
    // The height comes from the same PickupModels that builds the stand at the end, so a change of
    // kStandTop moves the holder too. The scale of 1.2 applies to what is put under the holder,
    // not to the stand, which is given the stage itself.
    holder.transform().setLocalPosition({0.0f, gameplay::PickupModels::kStandTop, 0.0f});
    holder.transform().setLocalScale(glm::vec3(1.2f));
    engine::Object& sparkles = scene.createObject("sparkles", &stage);
    sparkles.transform().setLocalPosition({0.0f, 0.3f, 0.0f});
    // At 20 particles a second living 1.0 to 1.8 s, about 28 are in the air at once (20 × 1.4).
    sparkles.addComponent<engine::ParticleSystem>(engine::ParticleSettings{
        .rateOverTime = 20.0f,
        .startLifetime = {1.0f, 1.8f},
        .startSpeed = {0.4f, 1.0f},
        .startSize = {0.05f, 0.1f},
        .startColor = {1.0f, 0.9f, 0.5f, 1.0f},
        .startColor2 = {0.6f, 0.9f, 1.0f, 1.0f},
        .shapeRadius = 0.6f,
        .coneAngle = 30.0f,
    });

    screens::UiBuilder ui(scene);
    engine::Object& canvas = scene.createObject("GetNewSkinRoot");
    canvas.addComponent<engine::Canvas>();
    screens::UiBuilder::rect(canvas).stretch();
    auto& screen = canvas.addComponent<screens::GetSkinPopup>();
    screen.skin = &holder;
    // Anchors are fractions of the canvas and offsets go from there: {0.5, 1} with -70 lies below
    // the top edge, while the button's {0.5, 0} with 170 lies above the bottom edge.
    engine::Object& ribbon =
        ui.panel(canvas, "ribbon", {0.5f, 1.0f}, {0, -70}, {760, 130}, screens::UiBuilder::kPurple, 50);
    ui.label(ribbon, "titleText", "FRIEND RESCUED!", 64, {0.5f, 0.5f}, {0, 4}, {740, 120});
    // The text starts empty because the name depends on the skin.
    screen.nameText =
        &ui.label(canvas, "nameText", "", 58, {0.5f, 1.0f}, {0, -220}, {700, 90}, screens::UiBuilder::kGold);
    screen.getSkinButton =
        &ui.button(canvas, "getSkinButton", {0.5f, 0.0f}, {0, 170}, {520, 140}, screens::UiBuilder::kGreen,
                   screens::UiBuilder::kIconVideo, "Get the skin", 50);
    screen.closeButton = &ui.roundButton(canvas, "closeButton", {1.0f, 1.0f}, {-80, -80}, 110,
                                         screens::UiBuilder::kRed, screens::UiBuilder::kIconClose);
    gameplay::PickupModels::trialStand(scene, stage);
}

}  // namespace app
