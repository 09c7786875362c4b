// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "adapters/browser/browser.h"

namespace adapters {

/// Starts the desktop's opener (xdg-open) directly, without a shell: the address is one
/// argument, so nothing in it can become a command. The child is reaped in the background.
class DesktopBrowser : public Browser {
  public:
    /// `opener` is looked up on PATH; tests point it at a script of their own.
    explicit DesktopBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
    bool open(const std::string& url) override;
    /// Like open, but waits for the opener to exit and returns its exit status (-1: not started).
    int openAndWait(const std::string& url);

  private:
    int spawn(const std::string& url, bool wait);
    std::string opener_;
};

}  // namespace adapters
