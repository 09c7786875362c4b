// SPDX-License-Identifier: MIT
#pragma once

#include "adapters/remote_config/remote_config.h"

namespace adapters {

/// Test double: the dependency status and the outcome of each fetch are set by the test;
/// answers arrive at the next Input phase like the real service's.
class FakeRemoteConfig : public RemoteConfig {
  public:
    DependencyStatus dependency = DependencyStatus::Available;

    /// The next fetches succeed with these values.
    void serve(Values values);
    /// The next fetches fail with this reason (Throttled: until `throttledUntil`).
    void failWith(FetchStatus::Reason reason, std::string message, engine::DateTime throttledUntil = {});
    /// Fetches stay pending until release() (or forever).
    void holdFetches() { hold_ = true; }
    void release();
    int fetchCount() const { return fetches_; }

    void checkDependencies(std::function<void(DependencyStatus)> done) override;
    void fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) override;

  private:
    void settle();
    Values served_;
    bool succeed_ = true;
    bool hold_ = false;
    FetchStatus failure_;
    int fetches_ = 0;
};

}  // namespace adapters
