// SPDX-License-Identifier: MIT
#pragma once

#include "sq_commit.h"  // generated at every build (cmake/commit.cmake)

namespace app {
inline constexpr const char* kVersion = SQ_VERSION;
/// The commit the game was built from ("unknown" outside git, "-dirty" with uncommitted changes).
inline constexpr const char* kCommit = SQ_COMMIT;
}  // namespace app
