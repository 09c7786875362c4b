// SPDX-License-Identifier: MIT
#include "adapters/review/browser_review_client.h"

#include "adapters/browser/browser.h"
#include "engine/core/log.h"

namespace adapters {

// Checks the configured address, hands it out as a flow, and opens a flow's address in the
// browser. A refused request carries an empty address, which the launch skips while still
// answering its callback.
void BrowserReviewClient::requestReviewFlow(RequestDone done) {
    bool ok = Browser::acceptable(url_);
    if (!ok) engine::Log::warning("review: no usable review address is set");
    if (done)
        later([done = std::move(done), ok, flow = ReviewFlow{ok ? url_ : std::string()}] { done(ok, flow); });
}

void BrowserReviewClient::launchReviewFlow(const ReviewFlow& flow, std::function<void()> done) {
    if (!flow.url.empty()) browser_.open(flow.url);
    if (done) later(std::move(done));
}

}  // namespace adapters
