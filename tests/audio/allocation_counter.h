// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace audiotest {

/// Heap allocations made by this test program so far (operator new is counted).
std::size_t allocations();

}  // namespace audiotest
