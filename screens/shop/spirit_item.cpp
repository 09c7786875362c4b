// SPDX-License-Identifier: MIT
#include "screens/shop/spirit_item.h"

#include <string>

#include "data/progress/gamedata.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/shop/shop_colours.h"
#include "screens/shop/skin_popup.h"
#include "services/boot/data_manager.h"

namespace screens {

namespace {
// Fills one spirit entry from saved progress and the spirit table, and passes a tap on it to the
// popup. Init runs on every enable and refreshes portrait, lock, focus and progress text, while
// the click sends only the id and changes nothing here. ActiveSellect reads the choice from the
// save; ChangerImgSellect colours the frame for the id its caller passes.
void showSpiritPart(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}
}  // namespace

std::string SpiritItem::PortraitName(int id) {
    return "Portrait/Spirit_" + std::to_string(id);
}

void SpiritItem::onEnable() {
    Init();
}

void SpiritItem::onStart() {
    if (engine::Button* b = sellectButton.get())
        b->addClick([self = engine::WeakRef<SpiritItem>(this)] {
            // The item may be gone by the time of the click, so the weak reference is looked up
            // then.
            SpiritItem* item = self.get();
            if (!item) return;
            if (SkinPopup* shop = item->skinPopup.get()) shop->SellectSpirit(item->id);
        });
}

void SpiritItem::Init() {
    data::Gamedata* gd = data::Gamedata::I();
    const auto* dm = services::DataManager::Instance();
    // The id must be set before enabling: outside the table, the widgets keep their former look.
    if (!gd || !dm || id < 0 || id >= static_cast<int>(dm->spiritData.spiritInform.size())) return;
    const data::SpiritInform& spirit = dm->spiritData.spiritInform[static_cast<std::size_t>(id)];
    if (engine::Image* a = avatar.get()) a->sprite = PortraitName(id);
    isUnlock = gd->GetSpiritUnlock(id);
    showSpiritPart(lockObj, !isUnlock);
    ActiveSellect();
    if (engine::Text* t = priceText.get()) {
        // With 2 watched of 5 needed this reads "2 / 5".
        t->text = isUnlock ? "Owned"
                           : std::to_string(gd->GetSpiritCount(id)) + " / " + std::to_string(spirit.adsCount);
        t->setColor(isUnlock ? ShopColours::kOwned : ShopColours::kCondition);
    }
}

void SpiritItem::ActiveSellect() {
    data::Gamedata* gd = data::Gamedata::I();
    showSpiritPart(focus, gd && gd->SpiritSellect() == id);
}

void SpiritItem::ChangerImgSellect(int idSpirit) {
    if (engine::Image* f = outImgSellect.get()) f->setColor(id == idSpirit ? spriteSlellect : spriteIdle);
}

}  // namespace screens
