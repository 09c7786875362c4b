// SPDX-License-Identifier: MIT
#pragma once

#include <any>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/weak_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "toolkit/singletons/singleton_mono.h"
#include "toolkit/ui/base_ui_menu.h"

namespace toolkit {

/// The menu stack: turns a menu identifier ("Popup/SettingPopup") into a menu on screen, in one
/// of four layers, and hides closed menus in a per-identifier cache so that the next push reuses
/// the instance. The cache and the opened lists live for the whole process; menu instances
/// belong to their scene (destroyed ones are passed over and replaced).
///
/// The component sits on a scene's canvas object; its creation builds "UI" (with the four layer
/// containers "Background", "Menu", "Popup", "AlwaysOnTop") and "Ads" under it. Each frame it
/// counts the current panel's active time and, every 0.15 s while Escape is held, gives the top
/// menu's HandleSafeChoice a turn. Popups of every layer leave their opened list when they close.
class CanvasManager : public SingletonMono<CanvasManager> {
  public:
    static constexpr const char* kTypeName = "CanvasManager";
    using MenuEvent = std::function<void(BaseUIMenu&)>;

    static BaseUIMenu* Init(const std::string& dataPath, const std::string& defaultMenuIdentifier);
    static BaseUIMenu* Push(const std::string& identifier, const std::vector<std::any>& initParams = {});
    static bool PopSelf(BaseUIMenu* menu, bool destroy);
    static bool Pop(const std::string& identifier);
    static void PopTop(eUILayer layer);
    static void PopAllLayer(eUILayer layer);
    static BaseUIMenu* TryCacheUI(const std::string& identifier);
    static BaseUIMenu* GetMenu(const std::string& identifier, bool autoCreated);
    static void AddUIToCache(BaseUIMenu& menu);
    static bool IsPopupShown();
    static BaseUIMenu* GetCurrentMenu(eUILayer topLayer = eUILayer::AlwaysOnTop);
    static BaseUIMenu* GetCurrentMenuByLayer(eUILayer layer);
    static BaseUIMenu* IsSpecificUIShown(const std::string& identifier);
    static int GetUIStackCount(eUILayer layer);
    static std::vector<BaseUIMenu*> GetAllOpenedUI();
    static void DestroyAllUICanDestroy();
    static void ShowSystemLoadingPopup(bool show);
    static bool IsSystemLoadingScreenShowing();
    static void SetFullScreenRect(engine::RectTransform& rt);
    /// Limits keyboard and gamepad focus to the top menu and, when none of its controls has the
    /// focus, gives it to the menu's firstSelected. Push and Pop call it; a menu that changes
    /// its firstSelected while open calls it too.
    static void RefreshFocus();

    static engine::Canvas* UICanvas() { return canvas_.get(); }
    static engine::RectTransform* UIRectTrans() { return uiRect_.get(); }
    static engine::RectTransform* AdsRectTrans() { return adsRect_.get(); }
    static float ScreenScale() { return screenScale_; }
    static void SetScreenScale(float s) { screenScale_ = s; }
    static const std::string& DefaultDataPath() { return dataPath_; }

    static MenuEvent EventOnMenuPushed;
    static MenuEvent EventOnMenuPopped;

    /// Forgets the cache and the opened lists (tests start from a clean stack with this).
    static void ResetForTests();

    void onCreate() override;
    void onUpdate(float dt) override;

  private:
    static engine::Object* layerContainer(eUILayer layer);
    static std::map<std::string, std::vector<engine::WeakRef<BaseUIMenu>>>& cache();
    static std::array<std::vector<engine::WeakRef<BaseUIMenu>>, kUILayerCount>& opened();

    static engine::WeakRef<engine::Canvas> canvas_;
    static engine::WeakRef<engine::RectTransform> uiRect_, adsRect_;
    static engine::WeakRef<engine::Object> loadingPopup_;
    static std::string dataPath_;
    static float screenScale_;

    double mLastBackeyTime = -1.0;
};

}  // namespace toolkit
