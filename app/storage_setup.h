// SPDX-License-Identifier: MIT
#pragma once

#include "app/options.h"

namespace app {

/// Points the data folder at --data-dir (or the default) and loads the preference store; runs
/// before anything reads or writes a file.
void setUpStorage(const Options& options);

}  // namespace app
