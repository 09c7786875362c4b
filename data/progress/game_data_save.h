// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "adapters/json/record_fields.h"
#include "data/progress/id_card_gifts.h"
#include "data/progress/id_spirit_count.h"
#include "data/progress/skin_unlock.h"
#include "data/progress/spirit_unlock.h"

namespace data {

/// Everything the game remembers about the player between runs. The saved form is the JSON of
/// these fields in this order under these names; the defaults are the new player's record.
/// Fields missing from a stored text keep their defaults.
struct GameDataSave {
    bool firstOpen = true;    ///< the first loading screen has not ended yet
    bool doubleJump = false;  ///< the double-jump pickup was collected
    bool rated = false;
    bool isInitNubis = false;  ///< push messaging was started (at the first victory)
    int coin = 0;
    int life = 3;          ///< a revive costs one
    int spirit = 0;        ///< id of the worn spirit
    int currentLevel = 1;  ///< frontier level, 1-based; 61 once level 60 is won
    bool vibrate = true;
    bool sound = true;
    bool music = true;
    int dateTimeDaily = 0;  ///< stamp of the last daily claim
    int dayDaily = 0;       ///< index of the next daily reward day
    int dateTimeSpin = 0;   ///< stamp of the last spin
    int adsGiftCount = 0;   ///< earned rewarded videos not yet spent on card gifts
    int skinSellect = 0;    ///< id of the worn skin
    int weaponSellect = 0;
    int trySkin = -1;  ///< skin on trial, or -1; values <= 0 mean no trial
    int tryWeapon = -1;
    std::vector<SkinUnlock> listSkinUnlock;
    std::vector<IDCardGifts> listIdCardGifts;
    std::vector<SpiritUnlock> listSpiritUnlock;
    std::vector<IDSpiritCount> listSpiritCount;

    SQ_JSON_FIELDS(GameDataSave, firstOpen, doubleJump, rated, isInitNubis, coin, life, spirit, currentLevel,
                   vibrate, sound, music, dateTimeDaily, dayDaily, dateTimeSpin, adsGiftCount, skinSellect,
                   weaponSellect, trySkin, tryWeapon, listSkinUnlock, listIdCardGifts, listSpiritUnlock,
                   listSpiritCount)

    bool operator==(const GameDataSave&) const = default;
};

}  // namespace data
