// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"

namespace adapters {

/// What a granted review request hands to the launch.
struct ReviewFlow {
    std::string url;
};

/// The store's review prompt, in two steps as stores offer it: request a flow, then launch it.
/// Found with engine.system<ReviewClient>(). Answers come in a later frame's Input phase.
class ReviewClient : public engine::EngineSystem {
  public:
    /// `done(ok, flow)`: ok false means an error; nothing is then shown.
    using RequestDone = std::function<void(bool ok, const ReviewFlow& flow)>;

    virtual void requestReviewFlow(RequestDone done) = 0;
    /// Shows the review prompt of a granted flow; `done` runs when it has been handed over.
    virtual void launchReviewFlow(const ReviewFlow& flow, std::function<void()> done = {}) = 0;

    void step(Phase phase, engine::Engine& engine) override;

  protected:
    void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }

  private:
    std::vector<std::function<void()>> later_, running_;
};

}  // namespace adapters
