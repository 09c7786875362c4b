// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/core/local_clock.h"

namespace adapters {

/// Whether the remote configuration can be used at all in this run.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };
const char* dependencyStatusName(DependencyStatus s);

/// How the fetch task itself ended (what a task-based caller tests first).
enum class FetchOutcome { Completed, Faulted, Cancelled };

/// The state of the latest fetch.
struct FetchStatus {
    enum class Last { NoFetchYet, Pending, Success, Failure };
    enum class Reason { None, Error, Throttled };

    Last last = Last::NoFetchYet;
    Reason reason = Reason::None;     ///< for Failure
    std::string message;              ///< readable reason for Failure ("HTTP 500", "not valid JSON …")
    engine::DateTime throttledUntil;  ///< for Reason::Throttled: no request is made before it
    engine::DateTime fetchTime;       ///< local time of the last successful fetch
    bool everSucceeded = false;
};

}  // namespace adapters
