// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace engine {

/// A fixed-size queue from one producer thread to one consumer thread without locks or
/// allocation: the main thread sends mixer commands, the audio callback takes them. `N` must be
/// a power of two; one slot stays empty to tell full from empty.
template <class T, std::size_t N>
class SpscQueue {
    static_assert((N & (N - 1)) == 0, "capacity must be a power of two");

  public:
    /// Producer side. False when full (nothing is written).
    bool push(const T& v) {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        const std::size_t next = (head + 1) & (N - 1);
        if (next == tail_.load(std::memory_order_acquire)) return false;
        items_[head] = v;
        head_.store(next, std::memory_order_release);
        return true;
    }
    /// Consumer side. False when empty.
    bool pop(T& out) {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        if (tail == head_.load(std::memory_order_acquire)) return false;
        out = items_[tail];
        tail_.store((tail + 1) & (N - 1), std::memory_order_release);
        return true;
    }
    static constexpr std::size_t capacity() { return N - 1; }

  private:
    std::array<T, N> items_{};
    alignas(64) std::atomic<std::size_t> head_{0};
    alignas(64) std::atomic<std::size_t> tail_{0};
};

}  // namespace engine
