// SPDX-License-Identifier: MIT
#include "screens/shop/shop_colours.h"

namespace screens {

// Puts into words how a skin is won, by its kind: a coin price of 500 gives "500", a rescue level
// of 12 gives "Level 12", and an unlisted kind gives an empty string.
std::string ShopColours::Condition(const data::SkinInform& skin) {
    switch (skin.skintype) {
        case data::SkinType::coin:
            return std::to_string(skin.coin);
        case data::SkinType::rescue:
            return "Level " + std::to_string(skin.levelUnlock);
        case data::SkinType::gift:
            return "Gift";
        case data::SkinType::spin:
            return "Lucky spin";
        case data::SkinType::dailly:
            return "Daily reward";
    }
    return "";
}

}  // namespace screens
