// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/engine_service.h"

namespace engine {

/// Opens web pages (privacy, terms, store review) in the desktop's browser. Found with
/// engine.service<Browser>(). Only http and https addresses are opened.
class Browser : public EngineService {
public:
    /// True when the address was accepted and handed to the opener.
    virtual bool open(const std::string& url) = 0;
    /// An absolute http(s) address with a host and no blanks or control characters.
    static bool acceptable(std::string_view url);

    void step(Phase, Engine&) override {}
};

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

/// Test double: keeps the addresses it was asked to open.
class RecordingBrowser : public Browser {
public:
    bool open(const std::string& url) override {
        if (!acceptable(url)) return false;
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

}  // namespace engine
