// SPDX-License-Identifier: MIT
#pragma once

#include "engine/core/component.h"

namespace toolkit {

/// The base of the game's UI components.
class BaseUIComp : public engine::Component {};

}  // namespace toolkit
