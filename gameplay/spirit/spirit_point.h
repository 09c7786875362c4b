// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// The holder of the spirit's anchor, a child of the hero: a point above and behind his
/// shoulder, upright whichever way he looks, on the side he turns his back to. The anchor
/// wanders in a small box around it (Spirits::TargetPosition), so the spirit hovers beside his
/// head and never over his face; when he turns, the point swings over his head to the other side.
/// Terrain behind him pushes the point in towards him (and up over his head), so that the spirit
/// never sinks into a wall and its shots do not start in one.
class SpiritPoint : public engine::Component {
  public:
    float side = 0.6f;        ///< units behind the hero's middle
    float height = 0.75f;     ///< units above his feet; the anchor's box lies 0.4–0.9 above this
    float arc = 0.35f;        ///< units the point rises at the top of its swing over his head
    float swingSpeed = 5.0f;  ///< 1/s: how fast it swings, in sides per second (2 for a whole swing)
    float clearance = 0.8f;   ///< units kept between the point and terrain behind him

    /// Where the point is from one side (−1: behind a hero looking towards +x) to the other (+1).
    float swing() const { return swing_; }

    void onStart() override;
    void onLateUpdate(float dt) override;

  private:
    /// −1 or +1: the side behind the way the hero looks; kept while he looks at the camera.
    float behind() const;
    void place();
    float swing_ = -1.0f;
};

}  // namespace gameplay
