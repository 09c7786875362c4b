// SPDX-License-Identifier: MIT
#include "adapters/storage/device_id.h"

#include <fstream>
#include <mutex>

#include "engine/core/log.h"

namespace adapters {
namespace {

// Supplies the machine's identifier from one process-wide state guarded by a mutex. get() prefers
// an override and otherwise reads the system's files once, keeping the result for later calls.
struct IdState {
    std::mutex mutex;
    std::optional<std::string> override;
    std::optional<std::string> machine;
};

IdState& idState() {
    static IdState s;
    return s;
}

}  // namespace

std::string DeviceId::readFrom(std::initializer_list<const char*> paths) {
    for (const char* p : paths) {
        std::ifstream in(p);
        if (!in) continue;
        std::string line;
        std::getline(in, line);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        // A file whose first line is blank counts as having no identifier, so the next path is
        // tried.
        if (!line.empty()) return line;
    }
    return {};
}

const std::string& DeviceId::get() {
    IdState& s = idState();
    std::lock_guard lock(s.mutex);
    if (s.override) return *s.override;
    // An empty result is stored too, so a failed read is neither repeated nor logged again.
    if (!s.machine) {
        s.machine = readFrom({"/etc/machine-id", "/var/lib/dbus/machine-id"});
        if (s.machine->empty())
            engine::Log::warning("no machine identifier: save files are not bound to this device");
    }
    return *s.machine;
}

void DeviceId::setOverride(std::optional<std::string> id) {
    IdState& s = idState();
    std::lock_guard lock(s.mutex);
    s.override = std::move(id);
}

}  // namespace adapters
