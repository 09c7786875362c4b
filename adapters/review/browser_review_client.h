// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/review/review_client.h"

namespace adapters {

class Browser;

/// The desktop's review prompt: the store page at `reviewUrl`, opened in the browser. A request
/// fails when no usable address is configured.
class BrowserReviewClient : public ReviewClient {
  public:
    /// `browser` must outlive this service (add it to the engine first).
    BrowserReviewClient(Browser& browser, std::string reviewUrl)
        : browser_(browser), url_(std::move(reviewUrl)) {}

    void requestReviewFlow(RequestDone done) override;
    void launchReviewFlow(const ReviewFlow& flow, std::function<void()> done = {}) override;

  private:
    Browser& browser_;
    std::string url_;
};

}  // namespace adapters
