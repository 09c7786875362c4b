// SPDX-License-Identifier: MIT
#include "tests/support/fsync_log.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace testsupport {
namespace {

// Notes the path behind a descriptor given to fsync, then passes the call on to the system's
// function. The replaced fsync appends to one list, and the FsyncLog methods copy, empty or search
// it, all under the same mutex. List and mutex are function-local statics, so they exist from the
// first use, however early a flush comes.
std::mutex& fsyncMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& fsyncPaths() {
    static std::vector<std::string> v;
    return v;
}

}  // namespace

std::vector<std::string> FsyncLog::paths() {
    std::lock_guard lock(fsyncMutex());
    return fsyncPaths();
}

void FsyncLog::clear() {
    std::lock_guard lock(fsyncMutex());
    fsyncPaths().clear();
}

bool FsyncLog::has(const std::string& path) {
    std::error_code ec;
    const std::string p = std::filesystem::weakly_canonical(path, ec).string();
    // Searches a copy. The lock is taken inside paths() and must not be held here as well, since
    // std::mutex is not recursive.
    const auto all = paths();
    return std::find(all.begin(), all.end(), p) != all.end();
}

}  // namespace testsupport

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    // RTLD_NEXT looks up the definition that comes after this one; calling fsync by name would
    // recurse. The lookup is done once.
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
    // readlink adds no terminator, so the length n delimits the path. When the link can't be read
    // nothing is noted, but the flush below still happens.
    if (n > 0) {
        std::lock_guard lock(testsupport::fsyncMutex());
        testsupport::fsyncPaths().emplace_back(target, static_cast<std::size_t>(n));
    }
    return real(fd);
}
