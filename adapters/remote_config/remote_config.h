// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "adapters/remote_config/fetch_status.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// Remote configuration: string values by key, from registered defaults, overridden by the
/// values of the last fetch once they are activated. Found with engine.system<RemoteConfig>().
///
/// Every callback runs on the main thread in a later frame's Input phase, never inside the call
/// that asked for it. Nothing needs the network to play: with no fetch, the defaults are in force.
class RemoteConfig : public engine::EngineSystem {
  public:
    using Values = std::map<std::string, std::string>;

    /// Finds out whether the service can be used (e.g. an address is configured).
    virtual void checkDependencies(std::function<void(DependencyStatus)> done) = 0;
    /// Fetches the values from the source unless the last successful fetch is younger than
    /// `cacheExpirySeconds` (0: always fetch). A fetch while one runs joins it.
    virtual void fetch(double cacheExpirySeconds, std::function<void(FetchOutcome)> done) = 0;

    /// Registers the values in force for keys that no activated fetch defines.
    void setDefaults(Values defaults, std::function<void()> done = {});
    /// Puts the last fetched values in force; `done` learns whether anything changed.
    void activate(std::function<void(bool changed)> done = {});
    /// The value in force for `key`: activated, else default, else an empty string.
    std::string stringValue(const std::string& key) const;
    bool hasValue(const std::string& key) const;
    const FetchStatus& lastFetchStatus() const { return status_; }
    const Values& activeValues() const { return active_; }

    void step(Phase phase, engine::Engine& engine) override;

  protected:
    /// Runs `fn` at the next Input phase (the main-thread, never-re-entrant delivery rule).
    void later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
    /// Records the end of a fetch and answers every caller waiting for it.
    void finishFetch(FetchOutcome outcome);
    /// True (and the answer queued) when the cache or a throttle settles the fetch without a request.
    bool answeredWithoutRequest(double cacheExpirySeconds, std::function<void(FetchOutcome)>& done);

    FetchStatus status_;
    Values defaults_, fetched_, active_;
    bool fetchedPending_ = false;  ///< fetched values not yet activated
    std::vector<std::function<void(FetchOutcome)>> waiting_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  ///< outlived by nothing it hands out

  private:
    std::vector<std::function<void()>> later_, running_;
};

}  // namespace adapters
