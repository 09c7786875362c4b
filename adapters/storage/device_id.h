// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace adapters {

/// The machine's unique identifier as the system reports it: the first line of
/// /etc/machine-id, or of /var/lib/dbus/machine-id when that is missing. Read once per process.
/// The empty text when neither can be read (logged once as a warning).
class DeviceId {
  public:
    static const std::string& get();
    /// Tests stand in another identifier (nullopt: back to the machine's). Takes effect at once.
    static void setOverride(std::optional<std::string> id);
    /// The identifier read from the first readable file of `paths`, or the empty text.
    static std::string readFrom(std::initializer_list<const char*> paths);
};

}  // namespace adapters
