// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "engine/core/weak_ref.h"
#include "engine/ui/text.h"
#include "toolkit/singletons/singleton_component.h"

namespace engine {
class Scene;
}

namespace toolkit {

/// Short messages over the screen (toasts), and the full-screen fade that covers every
/// scene change: the fade's callback gets true once the screen is covered.
class ToastMgr : public SingletonComponent<ToastMgr> {
  public:
    static constexpr const char* kTypeName = "ToastMgr";

    engine::WeakRef<engine::Text> toastText;
    engine::WeakRef<engine::Object> panel;
    engine::WeakRef<engine::Object> fadeObj;
    std::function<void(bool)> fadeTrue;

    /// Shows `mess`. Callable from any thread: the work is queued for the main thread. A toast
    /// while one shows replaces its text. `callBack` is accepted and not used.
    void Show(const std::string& mess, std::function<void()> callBack = {});
    /// Takes the toast off the screen at once, and drops shows still queued: a level's hints
    /// leave with the level, also one asked for in its last frame.
    void Hide();
    /// Starts the fade; `fade(true)` is called when the screen is covered.
    void ShowFade(std::function<void(bool)> fade);
    /// The two ends of the fade (called by FadeManager).
    void FadeTrue();
    void CloseFade();

    /// Where toasts sit: a one-line panel's centre this far above the bottom of the screen, in
    /// 1080-high units. On menus it is above the bottom row of buttons (play, the video offers);
    /// in a level high, just under the HUD's strip, where the camera keeps the hero and the
    /// ground he runs on clear of it; in a boss level a little lower, under the boss's heart bar
    /// (which hangs 183-227 under the top), so that no hint hides the bar.
    static constexpr float kMenuLift = 410.0f;
    static constexpr float kLevelLift = 880.0f;
    static constexpr float kBossLevelLift = 786.0f;
    void SetLift(float lift);

    /// Builds the toast canvas (panel with its text, the fade) on a persistent object of
    /// `scene`, with a ToastMgr on it, and returns that ToastMgr.
    static ToastMgr& BuildDefault(engine::Scene& scene);

  private:
    static constexpr float kPanelWidth = 900.0f, kPanelHeight = 110.0f;  // for one short line
    static constexpr float kWidestPanel = 1500.0f;                       // of the 1920 a 16:9 screen is wide
    static constexpr float kTextMargin = 30.0f, kLineHeight = 62.0f, kCanvasHeight = 1080.0f;
    std::atomic<unsigned> hides_{0};  // a show asked for before the last hide is dropped
    float lift_ = kMenuLift, width_ = kPanelWidth, height_ = kPanelHeight;
};

}  // namespace toolkit
