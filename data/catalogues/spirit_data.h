// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace data {

struct SpiritInform {
    int id = 0;
    std::string name;
    std::string avatar;     ///< the shop icon's picture name
    int adsCount = 0;       ///< rewarded videos needed to unlock it
    std::string spiritObj;  ///< the model template
};

/// The spirit catalogue: entries indexed by id = position.
struct SpiritData {
    std::vector<SpiritInform> spiritInform;
    static SpiritData parse(const std::string& file, const std::string& text);
};

}  // namespace data
