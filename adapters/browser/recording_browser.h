// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "adapters/browser/browser.h"

namespace adapters {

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

}  // namespace adapters
