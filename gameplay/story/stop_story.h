// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"

namespace gameplay {

class TriggerStory;

/// The end of a story scene: the cut-scene switches its object on as it ends. It reports the
/// end and gives control back; half a second later it shows the controls and the object the
/// story leads to (`dummy`), and makes the shoot button pulse.
class StopStory : public engine::Component {
  public:
    static constexpr double kShowDummyAfter = 0.5;  ///< s

    engine::WeakRef<engine::Object> story;    ///< the story zone's object (its TriggerStory ends)
    engine::WeakRef<engine::Object> dummy;    ///< shown after the story; may be none
    engine::WeakRef<engine::Object> canvash;  ///< the controls' canvas, found when not set

    void onEnable() override;
    void ShowDummy();
};

}  // namespace gameplay
