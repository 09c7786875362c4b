// SPDX-License-Identifier: MIT
#include "screens/card_gift/card_gift_popup.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/catalogues/skins_data.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/card_gift/card_gift.h"
#include "services/boot/data_manager.h"
#include "services/sdk/sdk.h"
#include "toolkit/events/event_dispatcher.h"
#include "toolkit/ui/canvas_manager.h"

namespace screens {

using toolkit::EventDispatcher;
using toolkit::EventID;

namespace {

// Fills the popup's cards from the SDK's tuning record and the skin catalogue, and keeps the focus
// on a card that offers something. On enabling, the cards are set before the focus is chosen,
// because the choice depends on the buttons they show; each UpdateData event repeats the refresh
// and the choice. Icon colours are read from "#RRGGBB" text: "#ff8000" gives about (1, 0.5, 0)
// with alpha 1, and text of another length or without the hash gives the fallback.
glm::vec4 hexColour(const std::string& hex, glm::vec4 fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    const unsigned long v = std::strtoul(hex.c_str() + 1, nullptr, 16);
    return {((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

void CardGiftPopup::SetCards() {
    services::SDK* sdk = services::SDK::Instance();
    const services::ValueConfrig cfg = sdk ? sdk->valueConfrig : services::ValueConfrig{};
    // The two lists are read in pairs, so the shorter one sets the limit: 4 skins with 3 counts
    // offer 3 cards.
    const std::size_t offered = std::min(cfg.idSkinsGift.size(), cfg.countSkinsGift.size());
    const auto* data = engine().findFirst<services::DataManager>();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardGift* card = cards[i].get();
        if (!card) continue;
        if (i >= offered) {
            card->object().setActive(false);
            continue;
        }
        card->idCard = static_cast<int>(i);
        card->idSkin = cfg.idSkinsGift[i];
        card->valueAds = cfg.countSkinsGift[i];
        const data::SkinInform* skin = nullptr;
        // An id outside the catalogue, or a missing DataManager, leaves skin null. The card then
        // shows a name such as "Skin 12" and a light blue icon.
        if (data && card->idSkin >= 0 && card->idSkin < static_cast<int>(data->skinsData.skinInform.size()))
            skin = &data->skinsData.skinInform[static_cast<std::size_t>(card->idSkin)];
        if (engine::Text* t = card->nameText.get())
            t->text = skin ? skin->name : "Skin " + std::to_string(card->idSkin);
        // The icon's present colour is the fallback, so colour text in the wrong form leaves it as
        // it is.
        if (engine::Image* icon = card->skinIcon.get())
            icon->iconColor = skin && skin->material ? hexColour(skin->material->body, icon->iconColor)
                                                     : glm::vec4(0.55f, 0.85f, 1.0f, 1.0f);
        card->object().setActive(true);
        // Called directly so that a card that was already active also shows its new skin and
        // price.
        card->SetData();
    }
}

void CardGiftPopup::onEnable() {
    SetCards();
    SetFocus();
    EventDispatcher::RegisterListener(EventID::UpdateData,
                                      toolkit::bind(*this, &CardGiftPopup::OnUpdateData));
    if (engine::Object* box = popup.get())
        if (auto* tweens = engine::TweenManager::current()) {
            // The box starts at nothing and grows to full size in 0.3 seconds; OutBack overshoots
            // a little before it settles.
            box->transform().setLocalScale(glm::vec3(0.0f));
            tweens->scale(*box, glm::vec3(1.0f), 0.3f).ease(engine::Ease::OutBack);
        }
}

void CardGiftPopup::onDisable() {
    EventDispatcher::RemoveListener(EventID::UpdateData, toolkit::bind(*this, &CardGiftPopup::OnUpdateData));
}

void CardGiftPopup::onStart() {
    // Held weakly, so the handler does nothing once the popup is gone.
    engine::WeakRef<CardGiftPopup> self(this);
    if (engine::Button* b = closeButton.get())
        b->addClick([self] {
            if (CardGiftPopup* p = self.get()) p->Pop();
        });
}

void CardGiftPopup::OnUpdateData(engine::Component*, const toolkit::EventParam&) {
    // The cards may hear the event after this popup: bring them up to date before choosing.
    for (const auto& c : cards)
        if (CardGift* card = c.get()) card->SetData();
    SetFocus();
}

void CardGiftPopup::SetFocus() {
    // Enter or the pad's A acts on the first card that offers something.
    engine::Selectable* first = closeButton.get();
    // Cards hidden by SetCards are passed over, and a taken card has no shown button. If no card
    // offers anything, the focus stays with the close button.
    for (const auto& c : cards)
        if (CardGift* card = c.get(); card && card->object().activeSelf())
            if (engine::Button* b = card->ShownButton()) {
                first = b;
                break;
            }
    // Stored before the refresh, so that the new choice is in place when the focus is worked out
    // again.
    firstSelected = first;
    toolkit::CanvasManager::RefreshFocus();
}

}  // namespace screens
