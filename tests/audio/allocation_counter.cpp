// SPDX-License-Identifier: MIT
#include "tests/audio/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Replaces the program's global new and delete so that plain, array and nothrow requests add one
// to this counter before malloc is tried. A test can take allocations() before and after a stretch
// of code and compare the two.
std::atomic<std::size_t> count{0};
}

namespace audiotest {
std::size_t allocations() { return count.load(); }
}  // namespace audiotest

void* operator new(std::size_t n) {
    count.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would turn a valid empty request into bad_alloc, so it asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards without counting, so an array counts once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    count.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
