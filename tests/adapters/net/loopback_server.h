// SPDX-License-Identifier: MIT
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/main_thread_dispatcher.h"

namespace testing_support {

/// An HTTP server on 127.0.0.1 at a free port, for the lifetime of a test.
class LoopbackServer {
  public:
    httplib::Server server;

    LoopbackServer() = default;
    ~LoopbackServer() { stop(); }

    /// Starts serving (after the test added its handlers).
    void start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void stop() {
        release();
        if (thread_.joinable()) {
            server.stop();
            thread_.join();
        }
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// For handlers that must not answer in time: blocks until release() (or 10 s).
    void hold() {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, std::chrono::seconds(10), [this] { return open_; });
    }
    void release() {
        std::lock_guard lock(mutex_);
        open_ = true;
        released_.notify_all();
    }

  private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
};

/// Drains the dispatcher until `done` holds (the worker's answers arrive through it), at most 10 s.
template <class Pred>
bool drainUntil(engine::MainThreadDispatcher& d, Pred done) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (d.pending() == 0) std::this_thread::yield();
        d.drain();
    }
    return true;
}

}  // namespace testing_support
