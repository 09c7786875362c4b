// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/weak_ref.h"
#include "engine/ui/text.h"
#include "toolkit/ui/base_ui_menu.h"

namespace toolkit {

/// The full-screen "Loading..." overlay above everything, built by code.
class SystemLoadingPopup : public BaseUIMenu {
  public:
    engine::WeakRef<engine::Text> mWaitText;

    void onCreate() override;
    void onUpdate(float dt) override;
    /// "Loading." plus two characters that fill with dots over each 3 s of real time.
    static std::string textAt(double unscaledTime);
};

}  // namespace toolkit
