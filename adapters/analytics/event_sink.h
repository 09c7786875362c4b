// SPDX-License-Identifier: MIT
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "adapters/analytics/event_file.h"
#include "adapters/analytics/event_uploader.h"
#include "adapters/analytics/tracked_event.h"
#include "engine/core/engine_system.h"

namespace adapters {

/// Where the analytics and attribution stand-ins deliver: a bounded JSON-lines file in the data
/// folder, an optional upload to a collector, and an in-memory record of this run's events (what
/// the automation runner prints). Found with engine.system<EventSink>().
class EventSink : public engine::EngineSystem {
  public:
    /// Enough for any scripted check; a long run (a soak) keeps no more than about 0.7 MB of them.
    static constexpr std::size_t kMaxRecorded = 2000;

    /// `folder` empty: no file. `uploader` may be null (file only).
    explicit EventSink(std::filesystem::path folder, std::unique_ptr<EventUploader> uploader = nullptr);

    void deliver(TrackedEvent event);

    /// The events delivered since start, oldest first (at most kMaxRecorded; older ones drop).
    const std::deque<TrackedEvent>& events() const { return record_; }
    /// {"events":[{"service":…,"name":…,"params":{…}}, …]}
    std::string recordJson() const;
    const EventFile* file() const { return file_ ? &*file_ : nullptr; }
    EventUploader* uploader() { return uploader_.get(); }

    void step(Phase phase, engine::Engine& engine) override;

  private:
    std::optional<EventFile> file_;
    std::unique_ptr<EventUploader> uploader_;
    std::deque<TrackedEvent> record_;
    double now_ = 0.0;
};

}  // namespace adapters
