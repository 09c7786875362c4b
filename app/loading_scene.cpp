// SPDX-License-Identifier: MIT
#include "app/loading_stage_scene.h"
#include "app/scene_builders.h"
#include "data/progress/gamedata.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "screens/loading/loading_tips.h"
#include "screens/loading/loading_title.h"
#include "services/ads/max_manager.h"
#include "services/boot/data_manager.h"
#include "services/boot/load_scene_manager.h"
#include "services/boot/load_scene_spl.h"
#include "services/haptics/vibration_manager.h"
#include "services/sdk/sdk.h"
#include "services/sdk/show_inter_waifor_secon.h"
#include "services/tracking/nubis_messeger_init.h"
#include "services/tracking/tracking_manager.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/content/content_mgr.h"
#include "toolkit/content/toast_mgr.h"

namespace app {

namespace {

// Builds the loading scene in two parts. The service objects go into the engine's persistent
// scene, once per run, and the visible screen goes into the scene being loaded. On the screen, one
// LoadSceneSpl is the hub: the title, the tips and the running-hero stage get a pointer to it, and
// it gets the logo and the slider. Progress reaches the picture through the slider, whose change
// callback sets the fill and moves the spark along with it.
const glm::vec4 kGlow{0.55f, 0.9f, 1.0f, 1.0f};

// The overlay the service hub shows while a rewarded video is being prepared.
engine::Object& buildAdLoadingOverlay(engine::Scene& scene) {
    // A canvas of its own with a high sort order puts the overlay above canvases of lower order.
    // The inner object is returned, not the canvas, and becomes the SDK's loadingObj.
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

// The title over a starry sky with the tagline as the logo, then the stage with the running
// hero, a tip and the rounded progress bar.
void buildLoadingScreen(engine::Scene& scene) {
    engine::Object& root = scene.createObject("LoadingRoot");
    root.addComponent<engine::Canvas>();
    root.addComponent<engine::RectTransform>().stretch();
    // Made before the other widgets because the title, the tips and the stage are handed its
    // address.
    auto& screen = root.addComponent<services::LoadSceneSpl>();

    auto& title = screens::LoadingTitle::build(scene, root, "Spirit Quest", 180.0f);
    title.screen = &screen;

    engine::Object& logo = scene.createObject("UILogo", &root);
    logo.addComponent<engine::RectTransform>().place({0.5f, 0.5f}, {0, -70}, {1400, 90});
    auto& tagline = logo.addComponent<engine::Text>();
    tagline.text = "A journey with a spirit at your side";
    tagline.fontSize = 54.0f;
    // Alpha 0: the tagline starts invisible and stays so until its colour is changed. The title
    // gets a pointer to it below. The tip text starts the same way.
    tagline.setColor({0.86f, 0.8f, 1.0f, 0.0f});
    tagline.shadow = true;
    title.tagline = &tagline;
    screen.UILogo = &logo;

    engine::Object& tip = scene.createObject("tipText", &root);
    tip.addComponent<engine::RectTransform>().place({0.5f, 0.0f}, {0, 300}, {1600, 80});
    auto& tipText = tip.addComponent<engine::Text>();
    tipText.fontSize = 46.0f;
    tipText.setColor({1.0f, 0.97f, 0.88f, 0.0f});
    tipText.outline = 4.0f;
    tipText.outlineColor = {0.08f, 0.06f, 0.2f, 0.9f};
    auto& tips = tip.addComponent<screens::LoadingTips>();
    tips.screen = &screen;
    tips.text = &tipText;

    engine::Object& bar = scene.createObject("slider", &root);
    // The bar's 56 height with a corner radius of 28 gives fully round ends. The fill is inset by
    // 6 on each side, so it is 44 high and its radius of 22 does the same. Change height, inset
    // and radii together.
    bar.addComponent<engine::RectTransform>().place({0.5f, 0.0f}, {0, 200}, {1100, 56});
    auto& track = bar.addComponent<engine::Image>();
    track.setColor({0.1f, 0.08f, 0.24f, 0.85f});
    track.cornerRadius = 28.0f;
    engine::Object& fillObj = scene.createObject("fill", &bar);
    fillObj.addComponent<engine::RectTransform>().stretch({6, 6, 6, 6});
    auto& fill = fillObj.addComponent<engine::Image>();
    fill.setColor(kGlow);
    fill.cornerRadius = 22.0f;
    fill.fill = engine::Image::Fill::Horizontal;
    fill.fillAmount = 0.0f;
    // A spark rides the end of the fill.
    engine::Object& sparkObj = scene.createObject("spark", &bar);
    auto& sparkRect = sparkObj.addComponent<engine::RectTransform>();
    // Anchored to the middle of the bar's left edge; x = 6 is where the inset fill begins, so the
    // spark starts at the empty end.
    sparkRect.place({0.0f, 0.5f}, {6, 0}, {64, 64});
    auto& spark = sparkObj.addComponent<engine::Image>();
    // The image's own rectangle is transparent, which leaves just the star icon to be seen.
    spark.setColor({0, 0, 0, 0});
    spark.icon = 0xE838;  // star
    spark.iconColor = {1.0f, 0.95f, 0.7f, 1.0f};
    spark.raycastTarget = false;
    auto& slider = bar.addComponent<engine::Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    // The player cannot drag the bar; its value comes from code.
    slider.interactable = false;
    // The callback holds weak references, so a value change arriving while the screen is being
    // torn down finds them empty instead of touching destroyed components.
    engine::WeakRef<engine::Image> fillRef(fill);
    engine::WeakRef<engine::Slider> sliderRef(slider);
    engine::WeakRef<engine::RectTransform> sparkRef(sparkRect);
    // Ignores the raw value and takes the normalized one, since the slider runs from 0 to 100 and
    // the fill from 0 to 1. At 25 the fill is 0.25 and the spark's x is 6 + 1088 * 0.25 = 278. The
    // 1100 and the 6 repeat the bar's width and the fill's inset, so they must change with them.
    slider.onValueChanged = [fillRef, sliderRef, sparkRef](float) {
        if (!fillRef || !sliderRef) return;
        fillRef->setFillAmount(sliderRef->normalized());
        if (sparkRef) sparkRef->anchoredPosition.x = 6.0f + (1100.0f - 12.0f) * fillRef->fillAmount;
    };
    screen.slider = &slider;

    buildLoadingStage(scene, screen);
}

}  // namespace

void buildLongLivedSingletons(engine::Engine& engine) {
    // Built straight into the kept scene: they live for the whole run.
    engine::Scene& kept = engine.scenes().persistent();
    // "Services" marks the whole set as built. The check comes before the toast and the overlay
    // are made, so entering the loading scene again duplicates neither those nor the managers.
    if (kept.find("Services")) return;
    toolkit::ToastMgr::BuildDefault(kept);
    engine::Object& overlay = buildAdLoadingOverlay(kept);

    // The audio manager's first frame registers and loads the progress record before it
    // applies the sound settings.
    engine::Object& services = kept.createObject("Services");
    services.addComponent<data::Gamedata>();
    services.addComponent<engine::AudioSource>();  // the effects player
    auto& audio = services.addComponent<toolkit::AudioManager>();
    // Without an audio device the catalogue is not filled, and the manager keeps the sounds and
    // tracks it was created with.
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
    // Assigned after the debug flag is set, so both platforms' records start with it on.
    sdk.IosAppInfor = sdk.AndroidAppInfor;
}

void buildLoadingScene(engine::Scene& scene) {
    buildLongLivedSingletons(scene.engine());
    buildLoadingScreen(scene);
}

}  // namespace app
