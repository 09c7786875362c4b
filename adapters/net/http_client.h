// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/net/http_types.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// Sends HTTP requests without blocking the frame. Found with engine.system<HttpClient>().
class HttpClient : public engine::EngineSystem {
  public:
    /// Queues `request`; `done` is called exactly once, always on the main thread and never
    /// from inside send() itself. A client destroyed first answers nothing more.
    virtual void send(HttpRequest request, HttpCallback done) = 0;

    void get(std::string url, HttpCallback done, double timeoutSeconds = 5.0);
    void post(std::string url, std::string body, std::string contentType, HttpCallback done,
              double timeoutSeconds = 5.0);

    void step(Phase, engine::Engine&) override {}
};

}  // namespace adapters
