// SPDX-License-Identifier: MIT
// The record helpers are templates in record.h; this unit gives the module its library.
#include "platform/json/record.h"
