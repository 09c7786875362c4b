// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"
#include "engine/core/weak_ref.h"
#include "engine/ui/text.h"
#include "toolkit/events/event_listener.h"

namespace toolkit {

/// A counter text (coins or lives) kept in step with the progress record: it refreshes when it
/// is enabled and on every EventID::UpdateData while enabled (screens post that event when the
/// counter should change, often only after a fly effect has landed).
class TextData : public engine::Component {
  public:
    enum class DataText { coin = 0, life = 1 };

    DataText dataText = DataText::coin;
    /// The text on the same object, found when the component is created.
    engine::WeakRef<engine::Text> valueText;

    void UpdateData();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void OnUpdateData(engine::Component* sender, const EventParam& param);
};

}  // namespace toolkit
