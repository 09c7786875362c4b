// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace benchsupport {

/// Heap allocations made through operator new since the program started. The benchmark
/// executable replaces the global operator new/delete with counting versions.
std::uint64_t allocationCount();

}  // namespace benchsupport
