// SPDX-License-Identifier: MIT
// Feeds mutated replay files to the replay reader: it must refuse bad lines with an error, never
// crash, and hand out only ordered, finite, non-negative times; what it reads writes back the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/input_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<app::ReplayEvent> events;
    std::string error;
    if (!app::InputReplay::parse(text, events, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::string again;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        if (!std::isfinite(e.time) || e.time < 0 || (i > 0 && e.time < events[i - 1].time)) std::abort();
        again += app::InputReplay::format(e) + "\n";
    }
    std::vector<app::ReplayEvent> back;
    if (!app::InputReplay::parse(again, back, error) || back.size() != events.size()) std::abort();
    for (std::size_t i = 0; i < back.size(); ++i)
        if (back[i].kind != events[i].kind || back[i].action != events[i].action ||
            std::abs(back[i].time - events[i].time) > 1e-4 * (1.0 + events[i].time))
            std::abort();
    return 0;
}
