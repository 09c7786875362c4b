// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace data {

/// `boss`: the HUD shows no progress bar; `rescue`: the first win leads to the new-skin screen.
enum class LevelTypeP { level = 0, coin = 1, rescue = 2, boss = 3 };

struct LevelInform {
    std::string levelName;
    LevelTypeP levelType = LevelTypeP::level;
};

/// The level catalogue: element n − 1 describes level n.
struct LevelProgress {
    static constexpr int kLevels = 60;
    std::vector<LevelInform> levelinform;
    static LevelProgress parse(const std::string& file, const std::string& text);
};

}  // namespace data
