// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace data {

/// How a skin is obtained, as the shop treats it.
enum class SkinType { rescue = 0, coin = 1, gift = 2, spin = 3, dailly = 4 };

/// The colours that dress the shared base hero model (skins 0–7).
struct SkinMaterial {
    std::string body, skin, accent;  ///< "#RRGGBB"
};

struct SkinInform {
    SkinType skintype = SkinType::coin;
    int id = 0;
    std::string name;
    std::string avatar;                    ///< the shop icon's picture name
    int coin = 0;                          ///< price in coins
    int levelUnlock = 1;                   ///< the level tied to unlocking it, as the shop shows it
    std::optional<SkinMaterial> material;  ///< set for the colour variants of the base model
    std::string playerObj;                 ///< the model template of this skin
};

/// The skin catalogue: entries indexed by id = position.
struct SkinsData {
    std::vector<SkinInform> skinInform;

    /// Reads the catalogue; throws CatalogueError naming the file, entry and field.
    static SkinsData parse(const std::string& file, const std::string& text);
};

}  // namespace data
