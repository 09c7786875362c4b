// SPDX-License-Identifier: MIT
#include "enemies/base/enemy_base.h"
