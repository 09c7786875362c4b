// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine_system.h"

namespace adapters {

/// Opens web pages (privacy, terms, store review) in the desktop's browser. Found with
/// engine.system<Browser>(). Only http and https addresses are opened.
class Browser : public engine::EngineSystem {
  public:
    /// True when the address was accepted and handed to the opener.
    virtual bool open(const std::string& url) = 0;
    /// An absolute http(s) address with a host and no blanks or control characters.
    static bool acceptable(std::string_view url);

    void step(Phase, engine::Engine&) override {}
};

}  // namespace adapters
