// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// Runner commands about the level's hero: `hero-death N` (the current hero takes N hearts, as a
/// crushing hazard would) and `hero-win` (the level controller's win).
void addHeroCommands(Runner& runner);

}  // namespace app
