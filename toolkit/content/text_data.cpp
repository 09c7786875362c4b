// SPDX-License-Identifier: MIT
#include "toolkit/content/text_data.h"

#include <string>

#include "engine/core/object.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/singletons/provided.h"
#include "toolkit/singletons/record_view.h"

namespace toolkit {

// Writes the record's coin or life count into the Text on the same object. It refreshes on enable,
// then listens for UpdateData events until it is disabled.
void TextData::onCreate() {
    valueText = object().getComponent<engine::Text>();
}

void TextData::onEnable() {
    // Events posted while this was disabled were not heard, so the count is read afresh.
    UpdateData();
    EventDispatcher::RegisterListener(EventID::UpdateData, bind(*this, &TextData::OnUpdateData));
}

void TextData::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData, bind(*this, &TextData::OnUpdateData));
}

void TextData::OnUpdateData(engine::Component*, const EventParam&) {
    UpdateData();
}

void TextData::UpdateData() {
    engine::Text* text = valueText.get();
    const RecordView* record = Provided<RecordView>::get();
    // Without a text or a record the text shown so far stays.
    if (!text || !record) return;
    text->text = std::to_string(dataText == DataText::coin ? record->Coin() : record->Life());
}

}  // namespace toolkit
