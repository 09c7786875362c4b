// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// Runner commands of the screens: `won LEVEL COINS` sets up the result of a won level (the
/// run counters and the win flag the home screen pays out), as the end of a level leaves them;
/// `open-menu IDENTIFIER` opens a menu of the scene's menu stack ("Popup/RevivePopup").
void addScreenCommands(Runner& runner);

}  // namespace app
