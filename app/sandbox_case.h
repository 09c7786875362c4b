// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace app {

/// One mechanism that the developers' Sandbox scene shows. Each case lives in its own file and
/// registers itself there with a SandboxCase::Registration at namespace scope; the Sandbox
/// builds the chosen cases (all of them unless the runner's `sandbox` command chose some) in
/// the order of their `order`.
struct SandboxCase {
    std::string name;
    std::string doc;
    int order = 0;  ///< lower first: a case may dress what an earlier one built
    std::function<void(engine::Scene&)> build;

    struct Registration {
        explicit Registration(SandboxCase c);
    };

    /// Every registered case, by order.
    static const std::vector<SandboxCase>& all();
    static const SandboxCase* find(const std::string& name);
    /// The cases the next Sandbox is built from; empty means all.
    static std::vector<std::string>& chosen();
    /// Builds the chosen cases into `scene`.
    static void buildChosen(engine::Scene& scene);
};

}  // namespace app
