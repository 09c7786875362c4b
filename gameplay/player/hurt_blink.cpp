// SPDX-License-Identifier: MIT
#include "gameplay/player/hurt_blink.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/render/renderer.h"

namespace gameplay {

// Blinks a body by switching its renderers: start() gathers them, step() derives the phase from
// the time left, and stop() leaves them visible.
void HurtBlink::start(const engine::Object& root) {
    // Brings back renderers hidden by an earlier blink, which would otherwise be skipped below as
    // disabled.
    stop();
    std::vector<engine::Renderer*> found;
    root.getComponentsInChildren(found);
    for (engine::Renderer* r : found)
        if (r->enabled()) parts_.emplace_back(r);  // one switched off by someone else stays off
    running_ = true;
    setShown(false);
}

void HurtBlink::step(float secondsLeft) {
    if (!running_) return;
    // With a period of 0.16, 0.20 s left gives 0.04, shown; 0.14 s gives 0.14, hidden.
    setShown(std::fmod(secondsLeft, period_) < period_ * 0.5f);
}

void HurtBlink::stop() {
    // Must come before the list is cleared, or hidden renderers would stay hidden.
    setShown(true);
    parts_.clear();
    running_ = false;
}

void HurtBlink::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (auto& ref : parts_)
        if (engine::Renderer* r = ref.get()) r->setEnabled(shown);
}

}  // namespace gameplay
