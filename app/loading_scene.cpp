// SPDX-License-Identifier: MIT
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "services/ads/max_manager.h"
#include "services/sdk/show_inter_waifor_secon.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/boot/load_scene_spl.h"
#include "services/sdk/sdk.h"
#include "services/tracking/nubis_messeger_init.h"
#include "services/tracking/tracking_manager.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "services/haptics/vibration_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/content/toast_mgr.h"

namespace app {

namespace {

const glm::vec4 kNight{0.07f, 0.05f, 0.16f, 1.0f};
const glm::vec4 kGlow{0.55f, 0.9f, 1.0f, 1.0f};

// The overlay the service hub shows while a rewarded video is being prepared.
engine::Object& buildAdLoadingOverlay(engine::Scene& scene) {
    engine::Object& canvas = scene.createObject("AdLoadingCanvas");
    canvas.addComponent<engine::Canvas>().sortOrder = 90;
    canvas.addComponent<engine::RectTransform>().stretch();
    engine::Object& overlay = scene.createObject("loadingObj", &canvas);
    overlay.addComponent<engine::RectTransform>().stretch();
    overlay.addComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 0.6f});  // takes the taps below it
    engine::Object& label = scene.createObject("loadingText", &overlay);
    label.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 0}, {900, 120});
    auto& text = label.addComponent<engine::Text>();
    text.text = "Loading...";
    text.fontSize = 64.0f;
    return overlay;
}

// The logo, then the rounded progress bar.
void buildLoadingScreen(engine::Scene& scene) {
    engine::Object& root = scene.createObject("LoadingRoot");
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::RectTransform>().stretch();
    engine::Object& back = scene.createObject("background", &root);
    back.addComponent<engine::RectTransform>().stretch();
    back.addComponent<engine::Image>().setColor(kNight);

    engine::Object& logo = scene.createObject("UILogo", &root);
    logo.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, 60}, {1400, 260});
    auto& title = logo.addComponent<engine::Text>();
    title.text = "Spirit Quest";
    title.fontSize = 180.0f;
    title.bold = true;
    title.setColor(kGlow);
    title.outline = 6.0f;
    title.outlineColor = {0.1f, 0.2f, 0.45f, 1.0f};
    title.shadow = true;

    engine::Object& bar = scene.createObject("slider", &root);
    bar.addComponent<engine::RectTransform>().place({0.5f, 0.0f}, {0, 200}, {1100, 56});
    auto& track = bar.addComponent<engine::Image>();
    track.setColor({0.16f, 0.13f, 0.3f, 1.0f});
    track.cornerRadius = 28.0f;
    engine::Object& fillObj = scene.createObject("fill", &bar);
    fillObj.addComponent<engine::RectTransform>().stretch({6, 6, 6, 6});
    auto& fill = fillObj.addComponent<engine::Image>();
    fill.setColor(kGlow);
    fill.cornerRadius = 22.0f;
    fill.fill = engine::Image::Fill::Horizontal;
    fill.fillAmount = 0.0f;
    auto& slider = bar.addComponent<engine::Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.interactable = false;
    engine::WeakRef<engine::Image> fillRef(fill);
    engine::WeakRef<engine::Slider> sliderRef(slider);
    slider.onValueChanged = [fillRef, sliderRef](float) {
        if (fillRef && sliderRef) fillRef->setFillAmount(sliderRef->normalized());
    };

    auto& screen = root.addComponent<services::LoadSceneSpl>();
    screen.slider = &slider;
    screen.UILogo = &logo;
}

}  // namespace

void buildLongLivedSingletons(engine::Engine& engine) {
    // Built straight into the kept scene: they live for the whole run.
    engine::Scene& kept = engine.scenes().persistent();
    if (kept.find("Services")) return;
    toolkit::ToastMgr::BuildDefault(kept);
    engine::Object& overlay = buildAdLoadingOverlay(kept);

    // The audio manager's first frame registers and loads the progress record before it
    // applies the sound settings.
    engine::Object& services = kept.createObject("Services");
    services.addComponent<data::Gamedata>();
    services.addComponent<engine::AudioSource>();  // the effects player
    auto& audio = services.addComponent<toolkit::AudioManager>();
    if (auto* device = engine.system<engine::AudioDevice>())
        toolkit::AudioManager::FillCatalogue(device->clips(), audio.sounds, audio.tracks);
    services.addComponent<services::VibrationManager>();
    services.addComponent<services::DataManager>();
    services.addComponent<services::LoadSceneManager>();
    services.addComponent<toolkit::ContentMgr>();  // the pools of short-lived effects and projectiles
    services.addComponent<services::ShowInterWaiforSecon>();
    services.addComponent<services::TrackingManager>();
    services.addComponent<services::NubisMessegerInit>();
    auto& max = services.addComponent<services::MaxManager>();
    auto& sdk = services.addComponent<services::SDK>();
    sdk.loadingObj = &overlay;
    sdk.maxManager = &max;
    // The debug log stays on unless the remote application record switches it off.
    sdk.AndroidAppInfor.IsEnableDebug = true;
    sdk.IosAppInfor = sdk.AndroidAppInfor;
}

void buildLoadingScene(engine::Scene& scene) {
    buildLongLivedSingletons(scene.engine());
    buildLoadingScreen(scene);
}

}  // namespace app
