// SPDX-License-Identifier: MIT
#include "platform/browser/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/core/log.h"

// Checks web addresses and hands the accepted ones to an external opener program, started as a
// child process with this process's environment. Both ways of opening go through spawn, which
// checks the address first; they differ in who collects the child's exit status.
extern char** environ;

namespace engine {

bool Browser::acceptable(std::string_view url) {
    std::string lower;
    for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t hostAt;
    if (lower.rfind("https://", 0) == 0) hostAt = 8;
    else if (lower.rfind("http://", 0) == 0) hostAt = 7;
    else return false;
    if (url.size() <= hostAt || url[hostAt] == '/' || url.size() > 4096) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool DesktopBrowser::open(const std::string& url) { return spawn(url, false) >= 0; }

int DesktopBrowser::openAndWait(const std::string& url) { return spawn(url, true); }

int DesktopBrowser::spawn(const std::string& url, bool wait) {
    if (!acceptable(url)) {
        Log::warning("browser: refused to open an address that is not http(s)");
        return -1;
    }
    std::string prog = opener_, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::error("browser: cannot start " + opener_);
        return -1;
    }
    // A child that nobody waits for would stay a zombie. The detached thread captures only the
    // pid, so it may outlive this object.
    if (!wait) {
        std::thread([pid] {
            int status = 0;
            waitpid(pid, &status, 0);
        }).detach();
        return 0;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A child ended by a signal has no exit status and gives -1 too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace engine
