// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
}

namespace app {

/// What `print NAME` says about an object beyond its name, activity and transform: each module
/// registers a describer that adds its own fields (physics adds velocity, grounded …; UI adds
/// text, interactable …). Describers run in the order they were added.
class ObjectDescribers {
  public:
    using Describer = std::function<void(const engine::Object& object, nlohmann::ordered_json& out)>;

    static ObjectDescribers& instance();
    /// Adds (or replaces) the describer registered under `key`.
    void add(std::string key, Describer describer);
    bool has(const std::string& key) const;
    void describe(const engine::Object& object, nlohmann::ordered_json& out) const;

  private:
    std::vector<std::pair<std::string, Describer>> list_;
};

}  // namespace app
