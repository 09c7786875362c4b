// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/weak_ref.h"
#include "engine/tween/ease.h"
#include "toolkit/ui/base_ui_comp.h"

namespace toolkit {

/// One animated element of an AnimUiMgr group: the object scaled, its own timing for the
/// custom style, and the sub-elements scaled after it.
struct AnimUI {
    engine::WeakRef<engine::Object> parentObj;
    engine::Ease easeAnim = engine::Ease::OutBack;
    float timeDelay = 0.0f;          ///< s, custom style: the wait before this element
    float timeScale = 0.2f;          ///< s, custom style: this element's tween length
    float timeDelayChildren = 0.0f;  ///< s, between staggered children
    std::vector<engine::WeakRef<engine::Object>> childrenObj;
};

/// Plays an opening of a group of UI elements each time its object is enabled (grow from 0 in
/// sequence, together, or with per-element timing), and a matching closing on request. Element 0
/// is the group's root: the custom opening activates it and every closing ends by deactivating
/// it. Waits are in real time; the tweens run in game time like other UI motion.
class AnimUiMgr : public BaseUIComp {
  public:
    enum class AnimType { sequence = 0, together = 1, custom = 2 };

    AnimType animTypeOpen = AnimType::sequence;
    AnimType animTypeClose = AnimType::sequence;
    bool useAnimChildren = false;
    bool useTimeChildren = false;
    float timeScale = 0.2f;
    float timeDelayOpen = 0.1f;
    float timeDelayClose = 0.2f;
    float timeDelayOpenChildren = 0.1f;
    std::vector<AnimUI> animObj;
    std::function<void()> OnClose;

    void onEnable() override { Init(); }
    /// Starts the opening (also run on every enable). A running opening or closing goes on.
    void Init();
    /// Starts the closing.
    void CloseAnim();
    /// Shrinks the children of element i.
    void AnimChildrenClose(int i);

  private:
    engine::Routine open();
    engine::Routine openChildren(int i);
    engine::Routine close();
    void grow(engine::Object* o, float seconds, engine::Ease ease);
    void shrink(engine::Object* o, float seconds);
    void zeroAll();
};

}  // namespace toolkit
