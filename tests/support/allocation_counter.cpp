// SPDX-License-Identifier: MIT
#include "tests/support/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace {
// Per thread: the game's frame runs on the main thread, while the save writer, the HTTP client and
// the audio device allocate on their own threads at moments no frame controls.
thread_local std::uint64_t tAllocations = 0;

// The count goes up before malloc is tried, so a failed request counts as well. malloc(0) may
// return null, which would look like a failure here, so a size of zero asks for one byte.
void* allocate(std::size_t size) {
    ++tAllocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    ++tAllocations;
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: with a =
    // 64, 100 bytes give (100 + 63) / 64 * 64 = 128. A size of 0 stays 0, and the call below then
    // asks for one whole alignment unit.
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

namespace testsupport {
// Nothing resets the counter, so a stretch of code is measured by subtracting two readings taken
// on the same thread.
std::uint64_t allocationCount() {
    return tAllocations;
}
}  // namespace testsupport

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The exception has to be turned into null here, because one leaving a noexcept function ends
    // the program.
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t a) {
    return allocateAligned(size, a);
}
void* operator new[](std::size_t size, std::align_val_t a) {
    return allocateAligned(size, a);
}
// free accepts blocks from both malloc and aligned_alloc, so the sized and aligned forms below can
// all do the same. The count is a running total and does not go down.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
