// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/input/input.h"
#include "toolkit/ui/base_ui_menu.h"

namespace adapters {
class Settings;
}

namespace engine {
class Button;
class Object;
class Selectable;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace screens {

/// The options of the desktop game, kept in settings.json and applied at once: display
/// (fullscreen, window size, vsync, frame-rate cap), audio volumes, the bindings of every action
/// for keyboard and gamepad, and comfort (gentler camera shake, fewer flashes, pause when the
/// window loses focus). Opened from the settings popup at home and from the pause popup.
///
/// A binding is changed by pressing its button and then the new key (or pad button); a key that
/// another action had is swapped with it, and the screen says so. While it waits for the key,
/// nothing else on the screen reacts; after 5 s, or the other device's back button, it gives up.
class OptionsPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/OptionsPopup";
    static constexpr int kTabs = 4;  ///< display, audio, controls, comfort
    static constexpr int kActions = static_cast<int>(engine::Action::Count);
    static constexpr double kListenSeconds = 5.0;

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Object> popup;
    std::array<engine::WeakRef<engine::Button>, kTabs> tabButton;
    std::array<engine::WeakRef<engine::Text>, kTabs> tabText;
    std::array<engine::WeakRef<engine::Object>, kTabs> tabPage;
    /// The control of each page that takes the focus when its tab is chosen.
    std::array<engine::WeakRef<engine::Selectable>, kTabs> tabFirst;
    // Display.
    engine::WeakRef<engine::Toggle> fullscreenToggle, vsyncToggle;
    engine::WeakRef<engine::Slider> windowSizeSlider, frameCapSlider;
    /// The graphics quality (automatic, low, medium, high) and the 3D render scale.
    engine::WeakRef<engine::Slider> qualitySlider, renderScaleSlider;
    // Audio.
    engine::WeakRef<engine::Slider> musicVolumeSlider, effectsVolumeSlider;
    // Controls: element i is engine::Action i.
    std::array<engine::WeakRef<engine::Button>, kActions> keyButton, padButton;
    std::array<engine::WeakRef<engine::Text>, kActions> keyText, padText;
    std::array<engine::WeakRef<engine::Object>, kActions> conflictMark;
    engine::WeakRef<engine::Button> resetControlsButton;
    engine::WeakRef<engine::Text> controlsStatus;
    // Comfort.
    engine::WeakRef<engine::Toggle> reduceShakeToggle, fewerFlashesToggle, pauseOnFocusToggle;

    struct WindowSize {
        int width, height;
    };
    static constexpr std::array<WindowSize, 5> kWindowSizes{
        {{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}}};
    static constexpr std::array<int, 7> kFrameCaps{{30, 60, 90, 120, 144, 240, -1}};
    static constexpr std::array<const char*, 4> kQualityNames{{"Automatic", "Low", "Medium", "High"}};
    /// Render scales offered: 0 the dynamic scale (lowered while frames run late), -1 the
    /// quality's own, then fixed fractions of the window.
    static constexpr std::array<double, 9> kRenderScales{{0.0, -1.0, 0.25, 0.35, 0.5, 0.6, 0.75, 0.85, 1.0}};
    static std::string RenderScaleName(int index);
    static int RenderScaleIndex(double scale, bool dynamic);
    /// The choice nearest to a stored value.
    static int WindowSizeIndex(int width, int height);
    static int FrameCapIndex(int fps);

    static void RegisterTemplate();

    void ShowTab(int index);
    /// A tab chosen: its page shows and its first control takes the focus.
    void ChooseTab(int index);
    int shownTab() const { return tab_; }
    /// Waits for the next key (pad: pad button) to bind to `action`.
    void Listen(engine::Action action, bool pad);
    bool listening() const { return listening_; }
    /// Binds `key` to `action` as a press would (swapping with the action that had it).
    void Bind(engine::Action action, const std::string& key);
    void ResetControls();
    void HandleSafeChoice() override;

    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    void onUpdate(float dt) override;

  private:
    adapters::Settings* settings() const;
    /// Saves the settings and lets the run apply them.
    void Commit();
    void Refresh();
    void RefreshBindings();
    void StopListening(const std::string& message);
    void SetControlsLocked(bool locked);

    int tab_ = 0;
    bool listening_ = false;
    bool refreshing_ = false;
    engine::Action listenAction_ = engine::Action::Jump;
    bool listenPad_ = false;
    long long listenFrame_ = 0;
    long long stoppedFrame_ = -1;  ///< the cancelling key must not also close the screen
    double listenUntil_ = 0.0;
};

}  // namespace screens
