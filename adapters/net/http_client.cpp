// SPDX-License-Identifier: MIT
#include "adapters/net/http_client.h"

namespace adapters {

// Both shortcuts fill an HttpRequest and pass it to the virtual send(), so queueing and callbacks
// depend on the client in use. Fields not set here, such as the 1 MiB body cap, keep their
// defaults.
void HttpClient::get(std::string url, HttpCallback done, double timeoutSeconds) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    send(std::move(r), std::move(done));
}

void HttpClient::post(std::string url, std::string body, std::string contentType, HttpCallback done,
                      double timeoutSeconds) {
    HttpRequest r;
    r.method = HttpRequest::Method::Post;
    r.url = std::move(url);
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    r.timeoutSeconds = timeoutSeconds;
    send(std::move(r), std::move(done));
}

}  // namespace adapters
