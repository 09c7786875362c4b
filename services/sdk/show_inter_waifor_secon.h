// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/local_clock.h"
#include "toolkit/singletons/singleton_component.h"

namespace services {

/// Watches the app leaving and regaining focus; after more than the tuning record's
/// timeSleepShowInter seconds away it makes the return-to-app interstitial request (which
/// completes at once). Cleared while a rewarded video or a loading panel is up.
class ShowInterWaiforSecon : public toolkit::SingletonComponent<ShowInterWaiforSecon> {
  public:
    static constexpr const char* kTypeName = "ShowInterWaiforSecon";

    engine::DateTime currentTime;
    bool isCanShow = false;
    bool checkReturn = false;

    void ShowInterWaiforSecons(bool cashow) { isCanShow = cashow; }
    void ShowAds() {}

    /// The app's focus changed (also found by watching the input's focus each frame).
    void OnApplicationFocus(bool focused);
    void onUpdate(float dt) override;

  private:
    bool focused_ = true;
};

}  // namespace services
