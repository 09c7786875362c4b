// SPDX-License-Identifier: MIT
#include "services/sdk/show_inter_waifor_secon.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "services/sdk/sdk.h"

namespace services {

// Compares the input's focus with the last known one each frame and passes a change to
// OnApplicationFocus, which stamps the time on leaving and, on return, asks the SDK for an
// interstitial after a long enough absence.
void ShowInterWaiforSecon::onUpdate(float) {
    if (auto* input = engine().system<engine::Input>(); input && input->focused() != focused_)
        OnApplicationFocus(input->focused());
}

void ShowInterWaiforSecon::OnApplicationFocus(bool focused) {
    focused_ = focused;
    if (!focused) {
        currentTime = engine::LocalClock::now();
        return;
    }
    if (!isCanShow) return;
    long long away = engine::LocalClock::now().epochSeconds() - currentTime.epochSeconds();
    SDK* sdk = SDK::Instance();
    // The comparison is strict: with a limit of 30, an absence of 30 seconds asks for nothing and
    // 31 does.
    if (!sdk || static_cast<double>(away) <= sdk->valueConfrig.timeSleepShowInter) return;
    // The callback may outlive this component, so it checks a weak reference before stamping.
    engine::WeakRef<ShowInterWaiforSecon> self(this);
    sdk->ShowInter(
        [self](bool) {
            if (self) self->currentTime = engine::LocalClock::now();
        },
        RewardID::SleepPhone);
}

}  // namespace services
