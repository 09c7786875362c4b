// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "adapters/net/http_client.h"

namespace engine {
class MainThreadDispatcher;
}  // namespace engine

namespace adapters {

/// The real HTTP client (libcurl): one worker thread performs the requests in order and hands
/// each answer to the main-thread dispatcher. Only http and https are spoken (redirects too),
/// certificates are checked, and a body past the request's cap ends the transfer.
class CurlHttpClient : public HttpClient {
  public:
    /// `dispatcher` must outlive this client (the engine destroys services newest first).
    explicit CurlHttpClient(engine::MainThreadDispatcher& dispatcher);
    ~CurlHttpClient() override;

    void send(HttpRequest request, HttpCallback done) override;

    /// Performs one request on the calling thread; `abort` ends it early when it turns true.
    static HttpResponse perform(const HttpRequest& request, const std::atomic<bool>* abort = nullptr);

  private:
    struct Job {
        HttpRequest request;
        HttpCallback done;
    };
    void run();

    engine::MainThreadDispatcher& dispatcher_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::thread worker_;
};

}  // namespace adapters
