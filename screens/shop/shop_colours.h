// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "data/catalogues/skins_data.h"

namespace screens {

/// How the shop writes what an entry costs: a price the player can pay in yellow, one he cannot
/// in red, and the way to get the other skins in a soft white.
class ShopColours {
  public:
    static constexpr glm::vec4 kAffordable{1.0f, 0.84f, 0.2f, 1.0f};
    static constexpr glm::vec4 kTooDear{1.0f, 0.32f, 0.32f, 1.0f};
    static constexpr glm::vec4 kCondition{0.85f, 0.85f, 0.95f, 1.0f};
    static constexpr glm::vec4 kOwned{0.55f, 0.95f, 0.6f, 1.0f};

    static glm::vec4 Price(int coins, int price) { return coins < price ? kTooDear : kAffordable; }
    /// The price of a coin skin, or how a skin of another kind is won.
    static std::string Condition(const data::SkinInform& skin);
};

}  // namespace screens
