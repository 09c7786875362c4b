// SPDX-License-Identifier: MIT
#pragma once

namespace app {

/// What `print` tells of a level piece: a loose floor's fall, a crusher's strike, a plate's
/// count and drop, a mover's direction.
void addHazardDescribers();

}  // namespace app
