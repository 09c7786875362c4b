// SPDX-License-Identifier: MIT
#include "screens/shop/skin_item.h"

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
// Keeps one shop entry in step with the player's record. Init reads the catalogue and the record
// and sets the entry's parts; it runs when the entry is enabled and again when SkinPopup asks
// after a change. A press only hands the id to SkinPopup, which decides whether the skin is worn
// and then calls ActiveSellect and ChangerImgSellect back on its entries. Parts that are not wired
// are skipped.
void showSkinPart(const engine::WeakRef<engine::Object>& o, bool on) {
    if (engine::Object* p = o.get()) p->setActive(on);
}
}  // namespace

std::string SkinItem::PortraitName(int id) {
    return "Portrait/Skin_" + std::to_string(id);
}

void SkinItem::onEnable() {
    Init();
}

void SkinItem::onStart() {
    // The click holds the entry weakly, so a press that outlives the entry does nothing.
    if (engine::Button* b = sellectButton.get())
        b->addClick([self = engine::WeakRef<SkinItem>(this)] {
            SkinItem* item = self.get();
            if (!item) return;
            if (SkinPopup* shop = item->skinPopup.get()) shop->SellectSkin(item->id);
        });
}

void SkinItem::Init() {
    data::Gamedata* gd = data::Gamedata::I();
    const auto* dm = services::DataManager::Instance();
    // The id serves as an index below, so one outside the catalogue leaves the entry as it was.
    if (!gd || !dm || id < 0 || id >= static_cast<int>(dm->skinsData.skinInform.size())) return;
    const data::SkinInform& skin = dm->skinsData.skinInform[static_cast<std::size_t>(id)];
    if (engine::Image* a = avatar.get()) a->sprite = PortraitName(id);
    isUnlock = gd->GetSkinUnlock(id);
    showSkinPart(lockObj, !isUnlock);
    ActiveSellect();
    showSkinPart(levelUnlockText, skin.levelUnlock >= gd->CurrentLevel());
    if (engine::Text* t = priceText.get()) {
        t->text = isUnlock ? "Owned" : ShopColours::Condition(skin);
        // For a price of 500, 499 coins give red and 500 give yellow.
        t->setColor(isUnlock                                ? ShopColours::kOwned
                    : skin.skintype == data::SkinType::coin ? ShopColours::Price(gd->Coin(), skin.coin)
                                                            : ShopColours::kCondition);
    }
}

void SkinItem::ActiveSellect() {
    data::Gamedata* gd = data::Gamedata::I();
    showSkinPart(focus, gd && gd->SkinSellect() == id);
}

void SkinItem::ChangerImgSellect(int idSkin) {
    if (engine::Image* f = outImgSellect.get()) f->setColor(id == idSkin ? spriteSlellect : spriteIdle);
}

}  // namespace screens
