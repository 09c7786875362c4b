// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/net/http_client.h"
#include "adapters/remote_config/remote_config.h"
#include "adapters/remote_config/remote_document.h"

namespace adapters {

/// Remote configuration fetched with one GET of a document (see RemoteDocument) from a URL.
/// An error status, a transport failure, an invalid document or a body over kMaxDocumentBytes fails the
/// fetch and leaves the values in force untouched; HTTP 429 throttles further fetches until its
/// Retry-After (seconds or an HTTP date; 60 s when absent).
class HttpRemoteConfig : public RemoteConfig {
  public:
    static constexpr std::size_t kMaxDocumentBytes = RemoteDocument::kMaxBytes;
    static constexpr double kDefaultThrottleSeconds = 60.0;
    /// The longest throttle a server can ask for; a longer one (or one past any integer) is held
    /// to it, so that the throttle time stays a sane date.
    static constexpr double kMaxThrottleSeconds = 24 * 3600.0;

    /// `http` must outlive this service (add it to the engine first). An empty `url` means
    /// the service is unavailable.
    HttpRemoteConfig(HttpClient& http, std::string url, double timeoutSeconds = 5.0);

    void checkDependencies(std::function<void(DependencyStatus)> done) override;
    void fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) override;

    /// Seconds that a Retry-After value asks for (delta seconds or an HTTP date), at most
    /// kMaxThrottleSeconds, or a negative number when it is neither.
    static double retryAfterSeconds(std::string_view value, long long nowUtcSeconds);

  private:
    void onResponse(const HttpResponse& r);
    void fail(FetchStatus::Reason reason, std::string message);

    HttpClient& http_;
    std::string url_;
    double timeout_;
};

}  // namespace adapters
