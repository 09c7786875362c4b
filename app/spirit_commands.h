// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// `spawn-target X Y`: a practice target at a world point of the active scene (try the spirit
/// out); `print PracticeTarget` then tells its "hits". `print Spirit` tells the spirit's state and
/// `print ControlsCanvas` the controls' movement request. `tutorial ID` posts the tutorial event
/// (0 left, 1 right, 2 jump, 3 shoot, 4 hand, 5 hand off) as the level's tutorial triggers do.
void addSpiritCommands(Runner& runner);

}  // namespace app
