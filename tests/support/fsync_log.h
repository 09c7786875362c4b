// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace testsupport {

/// What the program flushed to the disk: a test program that links fsync_log.cpp has its own
/// fsync, which notes the path of the file or folder and then calls the system's.
class FsyncLog {
  public:
    /// Canonical paths, in the order they were flushed, since the last clear().
    static std::vector<std::string> paths();
    static void clear();
    /// Whether `path` (made canonical) was flushed.
    static bool has(const std::string& path);
};

}  // namespace testsupport
