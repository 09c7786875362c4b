// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace testsupport {

/// Heap allocations made through operator new by the calling thread since it started. A test or benchmark
/// program that compiles allocation_counter.cpp has its global operator new/delete replaced
/// by these counting versions (malloc-based allocations, Box2D's pools among them, are not counted).
std::uint64_t allocationCount();

}  // namespace testsupport
