// SPDX-License-Identifier: MIT
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_comp.h"
#include "toolkit/ui/ui_layer.h"

namespace engine {
class Selectable;
}

namespace toolkit {

/// The root component of every full-screen panel and popup. Menus are made from templates by
/// the menu stack (CanvasManager::Push) and close themselves with Pop().
class BaseUIMenu : public BaseUIComp {
  public:
    // Set per template.
    eUILayer _UILayer = eUILayer::Menu;
    bool _Unique = true;
    bool _canDestroy = false;
    /// The control that takes the keyboard and gamepad focus whenever this menu becomes the top
    /// one and no control of it has the focus (none: the first arrow press picks one).
    engine::WeakRef<engine::Selectable> firstSelected;
    // Set by the stack.
    std::string UIIdentifier;
    /// Unscaled seconds spent as the current Menu-layer menu since the last push.
    float MenuActiveTime = 0.0f;

    eUILayer UILayer() const { return _UILayer; }
    bool IsUnique() const { return _Unique; }
    bool CanDestroy() const { return _canDestroy; }

    /// Called by Push after the menu is shown (its onEnable already ran), with the push's values.
    virtual void Init(const std::vector<std::any>& initParams) { (void)initParams; }
    /// Closes this menu (hidden into the cache for reuse).
    virtual void Pop();
    /// What the back key does while this is the top menu.
    virtual void HandleSafeChoice() {}

    void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
    void ResetActiveTime() { MenuActiveTime = 0.0f; }
};

}  // namespace toolkit
