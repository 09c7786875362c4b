// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace adapters {

/// One HTTP request. Header names are sent as given.
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;  ///< http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;                        ///< POST only
    double timeoutSeconds = 5.0;             ///< whole exchange, connect included
    std::size_t maxBodyBytes = 1024 * 1024;  ///< bigger responses are refused
};

/// The outcome of a request. A transport failure has status 0 and error != None; an HTTP error
/// status (4xx, 5xx) is a completed exchange with error None.
struct HttpResponse {
    enum class Error { None, BadUrl, Timeout, TooLarge, Network, Cancelled };
    Error error = Error::None;
    std::string errorText;  ///< readable reason when error != None
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;  ///< names in lower case
    std::string body;

    bool ok() const { return error == Error::None && status >= 200 && status < 300; }
    /// The first header of that (lower-case) name, or an empty string.
    std::string header(std::string_view lowerName) const {
        for (const auto& [k, v] : headers)
            if (k == lowerName) return v;
        return {};
    }
    /// "timeout after 5 s", "HTTP 500" … for log lines and fetch statuses.
    std::string describe() const {
        if (error != Error::None) return errorText;
        return "HTTP " + std::to_string(status);
    }
};

using HttpCallback = std::function<void(HttpResponse)>;

}  // namespace adapters
