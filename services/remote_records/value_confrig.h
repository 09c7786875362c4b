// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "adapters/json/record_fields.h"

namespace services {

/// The game's tuning table (rewards, prices, daily and spin values), delivered as a remote JSON
/// value whose member names are the field names. Screens read the hub's active copy when they
/// need a value and never keep their own.
struct ValueConfrig {
    int levelShowInter = 2;
    int coinReward = 300;
    int lifeReward = 2;
    std::vector<int> coinChestAds{300, 350, 400, 450};
    std::vector<int> lifeChestAds{2, 3, 4, 5};
    int IdSkinsChestAds = 1000;
    std::vector<int> idSkinTry{1, 2, 3, 4, 5, 6};
    std::vector<int> idSkinGet{7, 8, 9, 10, 11};
    std::vector<int> LevelGetSkin{3, 10, 20, 30, 40};
    int day1 = 300;
    int day2 = 3;
    int day3 = 500;
    int day4 = 800;
    int day5 = 5;
    int day6 = 1000;
    int day7 = 22;
    std::vector<int> idSkinsGift{15, 5, 2, 1};
    std::vector<int> countSkinsGift{10, 14, 14, 12};
    int spinValue1 = 300;
    int spinValue2 = 2;
    int spinValue3 = 500;
    int spinValue4 = 800;
    int spinValue5 = 4;
    int spinValue6 = 300;
    int spinValue7 = 3;
    int spinValue8 = 500;
    float timeSleepShowInter = 10.0f;  ///< seconds away from the app before the return request
    int coinKillEnemy = 100;
    bool canShowInterButtonInHomeClick = false;

    SQ_JSON_FIELDS(ValueConfrig, levelShowInter, coinReward, lifeReward, coinChestAds, lifeChestAds,
                   IdSkinsChestAds, idSkinTry, idSkinGet, LevelGetSkin, day1, day2, day3, day4, day5, day6,
                   day7, idSkinsGift, countSkinsGift, spinValue1, spinValue2, spinValue3, spinValue4,
                   spinValue5, spinValue6, spinValue7, spinValue8, timeSleepShowInter, coinKillEnemy,
                   canShowInterButtonInHomeClick)
};

}  // namespace services
