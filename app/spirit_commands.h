// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// `spawn-target X Y`: a practice target at a world point of the active scene (try the spirit
/// out); `print PracticeTarget` then tells its "hits". `print Spirit` tells the spirit's state and
/// `print ControlsCanvas` the controls' movement request.
void addSpiritCommands(Runner& runner);

}  // namespace app
