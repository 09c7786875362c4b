// SPDX-License-Identifier: MIT
#include "adapters/analytics/event_sink.h"

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/local_clock.h"

namespace adapters {

// Sends each event to an optional file, an optional uploader and a bounded in-memory record.
// deliver fills in a missing time first, so all three get the same one. step refreshes now_ in the
// Input phase, and events delivered between steps use that last value.
EventSink::EventSink(std::filesystem::path folder, std::unique_ptr<EventUploader> uploader)
    : uploader_(std::move(uploader)) {
    if (!folder.empty()) file_.emplace(std::move(folder));
}

void EventSink::deliver(TrackedEvent event) {
    if (event.time.empty()) event.time = engine::LocalClock::now().iso();
    std::string line = event.toJson(true).dump();
    if (file_) file_->append(line);
    // The file comes first because this call gives the line away.
    if (uploader_) uploader_->add(std::move(line), now_);
    // Drops the oldest event to make room, so the record holds the latest ones.
    if (record_.size() >= kMaxRecorded) record_.pop_front();
    record_.push_back(std::move(event));
}

std::string EventSink::recordJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& e : record_) list.push_back(e.toJson());
    nlohmann::ordered_json j;
    j["events"] = std::move(list);
    return j.dump();
}

void EventSink::step(Phase phase, engine::Engine& engine) {
    if (phase != Phase::Input) return;
    now_ = engine.time().unscaledTime();
    if (uploader_) uploader_->update(now_);
}

}  // namespace adapters
