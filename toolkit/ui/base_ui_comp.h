// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"

namespace toolkit {

/// The base of the game's UI components.
class BaseUIComp : public engine::Component {};

}  // namespace toolkit
