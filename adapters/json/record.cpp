// SPDX-License-Identifier: MIT
// The record helpers are templates in record.h; this unit gives the module its library.
#include "adapters/json/record.h"
