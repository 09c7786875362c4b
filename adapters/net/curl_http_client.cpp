// SPDX-License-Identifier: MIT
#include "adapters/net/curl_http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/core/main_thread_dispatcher.h"

namespace adapters {

namespace {

// Runs HTTP requests through libcurl on one worker thread. send() queues a job, run() takes the
// jobs in order, perform() does the blocking transfer, and the answer goes back as a closure
// posted to the dispatcher. During a transfer libcurl calls onHeader, onBody and onProgress, which
// share one Transfer on perform()'s stack. Shutdown uses two flags: stopping_ ends the worker and
// a running transfer, alive_ silences answers already posted.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool schemeAllowed(const std::string& url) {
    auto starts = [&](std::string_view p) {
        if (url.size() < p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

struct Transfer {
    HttpResponse* response;
    std::size_t cap;
    bool tooLarge = false;
    const std::atomic<bool>* abort;
};

std::size_t onBody(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t bytes = size * n;
    // Tested before appending, so the body never grows past the cap: with a cap of 1000 and 900
    // bytes held, a chunk of 100 fits and one of 101 ends the transfer.
    if (t->response->body.size() + bytes > t->cap) {
        t->tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    t->response->body.append(data, bytes);
    return bytes;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t bytes = size * n;
    // libcurl passes one whole header line per call without a terminating zero, so the length must
    // be given.
    std::string line(data, bytes);
    if (line.rfind("HTTP/", 0) == 0) {
        t->response->headers.clear();  // a new response (after a redirect or 100-continue)
        return bytes;
    }
    auto colon = line.find(':');
    // The blank line that closes the headers lands here. The full count is still returned, since
    // any other number makes libcurl fail the transfer.
    if (colon == std::string::npos) return bytes;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    auto first = value.find_first_not_of(" \t");
    auto last = value.find_last_not_of(" \t\r\n");
    // " text/html\r\n" gives first 1 and last 9, so 9 characters are kept. A blank value has no
    // first, and substr would throw on npos.
    value = first == std::string::npos ? std::string() : value.substr(first, last - first + 1);
    t->response->headers.emplace_back(std::move(name), std::move(value));
    return bytes;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // A non-zero result makes libcurl stop with CURLE_ABORTED_BY_CALLBACK, which perform() reports
    // as Cancelled.
    return t->abort && t->abort->load() ? 1 : 0;
}

}  // namespace

CurlHttpClient::CurlHttpClient(engine::MainThreadDispatcher& dispatcher) : dispatcher_(dispatcher) {
    globalInit();
    // Started in the body, when every member that run() uses has been built.
    worker_ = std::thread([this] { run(); });
}

CurlHttpClient::~CurlHttpClient() {
    // Posted closures share this flag and may run after the client is gone; they read it and skip
    // their callback.
    alive_->store(false);
    stopping_.store(true);
    {
        // Locking after stopping_ is set also means that a worker which has just tested the flag
        // is already waiting when notify_all comes, so it cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }
    wake_.notify_all();
    // Waits for a running transfer too, which onProgress cuts short once stopping_ is true.
    worker_.join();
}

void CurlHttpClient::send(HttpRequest request, HttpCallback done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

void CurlHttpClient::run() {
    for (;;) {
        Job job;
        {
            // The lock covers only the queue, not the transfer, so send() never waits for the
            // network.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_.load() || !jobs_.empty(); });
            if (stopping_.load()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Held by pointer so that the closure below can move the answer out: a value captured in a
        // non-mutable lambda would be const.
        auto response = std::make_shared<HttpResponse>(perform(job.request, &stopping_));
        if (stopping_.load()) return;
        // Captures alive_ by copy and not this, so the closure touches nothing of the client.
        dispatcher_.post([alive = alive_, done = std::move(job.done), response] {
            if (alive->load() && done) done(std::move(*response));
        });
    }
}

HttpResponse CurlHttpClient::perform(const HttpRequest& request, const std::atomic<bool>* abort) {
    // Repeated here because perform() is static and can run with no client ever built.
    globalInit();
    HttpResponse response;
    if (!schemeAllowed(request.url)) {
        response.error = HttpResponse::Error::BadUrl;
        response.errorText = "only http and https addresses are allowed";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = HttpResponse::Error::Network;
        response.errorText = "the HTTP library could not start";
        return response;
    }
    Transfer transfer{&response, request.maxBodyBytes, false, abort};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;
    for (const auto& [k, v] : request.headers) headers = curl_slist_append(headers, (k + ": " + v).c_str());

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // schemeAllowed() sees only the first address; these two options hold redirects to the same
    // schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which matters off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000.0));
    // Refuses early when the server announces its size; onBody catches bodies that turn out
    // larger.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "spirit-quest");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // libcurl calls onProgress only when this is 0, so cancelling depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so request.body must stay unchanged until
        // the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (rc != CURLE_OK) {
        // A transfer can fail after a 200 and half a body have arrived; both are dropped, so an
        // error always comes with status 0.
        response.status = 0;
        response.body.clear();
        // Tested first because a stop by onBody reaches here as a plain write error.
        if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
            response.error = HttpResponse::Error::TooLarge;
            response.errorText = "response larger than " + std::to_string(request.maxBodyBytes) + " bytes";
        } else if (rc == CURLE_OPERATION_TIMEDOUT) {
            response.error = HttpResponse::Error::Timeout;
            response.errorText = "no answer within " + std::to_string(request.timeoutSeconds) + " s";
        } else if (rc == CURLE_ABORTED_BY_CALLBACK) {
            response.error = HttpResponse::Error::Cancelled;
            response.errorText = "cancelled";
        } else if (rc == CURLE_UNSUPPORTED_PROTOCOL || rc == CURLE_URL_MALFORMAT) {
            response.error = HttpResponse::Error::BadUrl;
            // The buffer stays empty when libcurl has no details, and the general text for the
            // code is used.
            response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        } else {
            response.error = HttpResponse::Error::Network;
            response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
        }
    }
    // The handle only refers to this list, so it is freed after the transfer and not before.
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace adapters
