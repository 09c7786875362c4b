// SPDX-License-Identifier: MIT
#include "app/sandbox_case.h"

#include <algorithm>

#include "engine/core/log.h"

namespace app {

namespace {
// Gathers cases as each file's Registration is constructed and builds the chosen ones into a
// scene. The list is a function-local static, created on first use, so a Registration in another
// file can run before this file's own statics exist.
std::vector<SandboxCase>& registry() {
    static std::vector<SandboxCase> cases;
    return cases;
}
}  // namespace

SandboxCase::Registration::Registration(SandboxCase c) {
    auto& cases = registry();
    cases.push_back(std::move(c));
    // Equal orders keep registration order, which is not fixed across files: hazards and ui both
    // use 20.
    std::stable_sort(cases.begin(), cases.end(),
                     [](const SandboxCase& a, const SandboxCase& b) { return a.order < b.order; });
}

const std::vector<SandboxCase>& SandboxCase::all() {
    return registry();
}

const SandboxCase* SandboxCase::find(const std::string& name) {
    for (const SandboxCase& c : registry())
        if (c.name == name) return &c;
    return nullptr;
}

std::vector<std::string>& SandboxCase::chosen() {
    static std::vector<std::string> names;
    return names;
}

void SandboxCase::buildChosen(engine::Scene& scene) {
    const auto& names = chosen();
    for (const SandboxCase& c : registry())
        if (names.empty() || std::find(names.begin(), names.end(), c.name) != names.end()) c.build(scene);
}

}  // namespace app
