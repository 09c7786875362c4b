// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace gameplay {

/// A plain marker placed in the level map that other map objects refer to by its place: the
/// bounds of a patrol, the target of a moving hazard. It does nothing on its own.
class Point : public engine::Component {};

}  // namespace gameplay
