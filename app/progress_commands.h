// SPDX-License-Identifier: MIT
#pragma once

namespace app {

class Runner;

/// Runner commands of the progress record and the stored files: print-record,
/// record FIELD VALUE, print-save, print-prefs.
void addProgressCommands(Runner& runner);

}  // namespace app
