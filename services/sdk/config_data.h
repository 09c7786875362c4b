// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "services/sdk/more_game_info.h"

namespace services {

/// The cross-promotion record: kept so that a server sending it is understood.
struct ConfigData {
    MoreGameInfo featured;
    std::vector<MoreGameInfo> moreGames;
    SQ_JSON_FIELDS(ConfigData, featured, moreGames)
};

}  // namespace services
