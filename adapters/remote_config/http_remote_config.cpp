// SPDX-License-Identifier: MIT
#include "adapters/remote_config/http_remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ctime>

#include "adapters/remote_config/remote_document.h"
#include "engine/core/log.h"

namespace adapters {

namespace {

// Fetches a document of settings over HTTP and turns the answer into fetched values or a recorded
// failure. A fetch is first offered to the throttle and the cache; otherwise its callback joins
// the waiting list, and one request serves those who joined while it was pending. The response
// handler sorts transport errors, throttling, bad statuses and invalid documents into failures
// that leave the earlier values alone, and stores the values of a good document until they are
// activated. Both ends set the shared status first and then release the waiting callbacks, which
// run in a later frame.
bool isHttpUrl(const std::string& url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

// "Sun, 06 Nov 1994 08:49:37 GMT" (the one date form a server is allowed to send).
std::optional<long long> httpDate(std::string_view v) {
    static const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto comma = v.find(", ");
    if (comma == std::string_view::npos) return std::nullopt;
    // The weekday is dropped without being checked. What remains has fixed offsets: in "06 Nov
    // 1994 08:49:37 GMT" the day is at 0, the month at 3, the year at 7, the hour at 12 and " GMT"
    // at 20.
    v.remove_prefix(comma + 2);
    // The size test must come first, since substr(20) throws on a shorter text.
    if (v.size() < 24 || v.substr(20) != " GMT" || v[2] != ' ' || v[6] != ' ' || v[11] != ' ' ||
        v[14] != ':' || v[17] != ':')
        return std::nullopt;
    auto num = [&](std::size_t at, std::size_t len, int& out) {
        auto r = std::from_chars(v.data() + at, v.data() + at + len, out);
        // The number must fill its whole field, so " 6" is refused as a day.
        return r.ec == std::errc() && r.ptr == v.data() + at + len;
    };
    engine::DateTime t;
    if (!num(0, 2, t.day) || !num(7, 4, t.year) || !num(12, 2, t.hour) || !num(15, 2, t.minute) ||
        !num(18, 2, t.second))
        return std::nullopt;
    t.month = 0;
    for (int m = 0; m < 12; ++m)
        if (v.substr(3, 3) == months[m]) t.month = m + 1;
    // A second of 60 is let through because UTC has leap seconds.
    if (t.month == 0 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return std::nullopt;
    return t.epochSeconds();
}

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(HttpClient& http, std::string url, double timeoutSeconds)
    : http_(http), url_(std::move(url)), timeout_(timeoutSeconds) {}

void HttpRemoteConfig::checkDependencies(std::function<void(DependencyStatus)> done) {
    DependencyStatus s = url_.empty()       ? DependencyStatus::UnavailableDisabled
                         : !isHttpUrl(url_) ? DependencyStatus::UnavailableInvalid
                                            : DependencyStatus::Available;
    if (done) later([done = std::move(done), s] { done(s); });
}

void HttpRemoteConfig::fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) {
    if (answeredWithoutRequest(cacheExpirySeconds, done)) return;
    // Queued before the Pending test, so that the caller who starts a request and those who join
    // it are answered alike.
    waiting_.push_back(std::move(done));
    if (status_.last == FetchStatus::Last::Pending) return;  // joins the request in flight
    status_.last = FetchStatus::Last::Pending;
    if (url_.empty() || !isHttpUrl(url_)) {
        fail(FetchStatus::Reason::Error, "no usable remote configuration address");
        return;
    }
    HttpRequest req;
    req.url = url_;
    req.timeoutSeconds = timeout_;
    req.maxBodyBytes = kMaxDocumentBytes;
    req.headers.emplace_back("Accept", "application/json");
    req.headers.emplace_back("Cache-Control", "no-cache");
    // The weak pointer expires with this service, so a response that arrives after its destruction
    // never touches `this`.
    http_.send(std::move(req), [this, life = std::weak_ptr<int>(life_)](HttpResponse r) {
        if (!life.expired()) onResponse(r);
    });
}

void HttpRemoteConfig::fail(FetchStatus::Reason reason, std::string message) {
    status_.last = FetchStatus::Last::Failure;
    status_.reason = reason;
    status_.message = std::move(message);
    engine::Log::warning("remote configuration: fetch failed: " + status_.message);
    // The status is complete by now, so the callbacks can read the reason for the failure.
    finishFetch(FetchOutcome::Faulted);
}

void HttpRemoteConfig::onResponse(const HttpResponse& r) {
    if (r.error != HttpResponse::Error::None) return fail(FetchStatus::Reason::Error, r.describe());
    // Tested before the general status check, which would otherwise report a 429 as a plain error
    // and set no throttle.
    if (r.status == 429) {
        // An HTTP date is in GMT, so it is measured against UTC time; the deadline below uses the
        // local clock, which answeredWithoutRequest() compares it with.
        double secs = retryAfterSeconds(r.header("retry-after"), static_cast<long long>(std::time(nullptr)));
        if (secs < 0) secs = kDefaultThrottleSeconds;
        status_.throttledUntil = engine::DateTime::fromEpochSeconds(engine::LocalClock::now().epochSeconds() +
                                                                    static_cast<long long>(std::ceil(secs)));
        return fail(FetchStatus::Reason::Throttled, "throttled until " + status_.throttledUntil.iso());
    }
    if (r.status < 200 || r.status >= 300) return fail(FetchStatus::Reason::Error, r.describe());
    RemoteDocument doc = RemoteDocument::parse(r.body);
    if (!doc.ok) return fail(FetchStatus::Reason::Error, "invalid document: " + doc.error);
    for (const std::string& w : doc.warnings) engine::Log::warning("remote configuration: " + w);
    // Reached with a valid document alone. The values in force change later, in activate().
    fetched_ = std::move(doc.values);
    fetchedPending_ = true;
    status_.last = FetchStatus::Last::Success;
    status_.reason = FetchStatus::Reason::None;
    status_.message.clear();
    status_.fetchTime = engine::LocalClock::now();
    status_.everSucceeded = true;
    finishFetch(FetchOutcome::Completed);
}

double HttpRemoteConfig::retryAfterSeconds(std::string_view value, long long nowUtcSeconds) {
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    if (value.empty()) return -1;
    long long secs = 0;
    auto r = std::from_chars(value.data(), value.data() + value.size(), secs);
    // "120" is consumed to its end and gives 120. A date stops at its first letter and goes on to
    // httpDate().
    if (r.ptr == value.data() + value.size()) {
        // On overflow the digits are still consumed, so a huge positive number gives the maximum
        // of 86400 s instead of counting as unreadable.
        if (r.ec == std::errc::result_out_of_range) return value.front() == '-' ? -1.0 : kMaxThrottleSeconds;
        if (r.ec == std::errc())
            return secs < 0 ? -1.0 : std::min(static_cast<double>(secs), kMaxThrottleSeconds);
    }
    // A date 90 s ahead gives 90; one already past gives 0, not the negative number that means
    // unreadable.
    if (auto at = httpDate(value))
        return std::min(static_cast<double>(std::max(0LL, *at - nowUtcSeconds)), kMaxThrottleSeconds);
    return -1;
}

}  // namespace adapters
