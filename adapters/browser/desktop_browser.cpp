// SPDX-License-Identifier: MIT
#include "adapters/browser/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "engine/core/log.h"

// Checks an address, starts the opener on it as a child process, and either waits for its exit or
// leaves that to a detached thread. Both public calls go through spawn().
extern char** environ;

namespace adapters {

bool DesktopBrowser::open(const std::string& url) {
    // True means that the opener was started, not that it succeeded.
    return spawn(url, false) >= 0;
}

int DesktopBrowser::openAndWait(const std::string& url) {
    return spawn(url, true);
}

int DesktopBrowser::spawn(const std::string& url, bool wait) {
    if (!acceptable(url)) {
        engine::Log::warning("browser: refused to open an address that is not http(s)");
        return -1;
    }
    std::string prog = opener_, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        engine::Log::error("browser: cannot start " + opener_);
        return -1;
    }
    if (!wait) {
        // Without a waitpid the ended child would stay a zombie. The thread captures only pid, so
        // it may outlive this object.
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return 0;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // An opener ended by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace adapters
