// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class Engine;

/// While a build scope is open, new components wait for their onCreate/onEnable until the
/// outermost scope closes, so that a builder can set every field and link the whole object tree
/// first. Scene builders and template instantiation open one.
class BuildScope {
  public:
    explicit BuildScope(Engine& engine);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

  private:
    Engine& engine_;
};

}  // namespace engine
