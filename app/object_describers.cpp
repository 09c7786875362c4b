// SPDX-License-Identifier: MIT
#include "app/object_describers.h"

namespace app {

// The registry is built on the first call, so registering does not depend on start-up order.
ObjectDescribers& ObjectDescribers::instance() {
    static ObjectDescribers describers;
    return describers;
}

void ObjectDescribers::add(std::string key, Describer d) {
    // A replaced describer keeps its slot, so the order of the printed fields does not change. A
    // new key goes to the end.
    for (auto& [k, existing] : list_) {
        if (k == key) {
            existing = std::move(d);
            return;
        }
    }
    list_.emplace_back(std::move(key), std::move(d));
}

bool ObjectDescribers::has(const std::string& key) const {
    for (const auto& entry : list_)
        if (entry.first == key) return true;
    return false;
}

void ObjectDescribers::describe(const engine::Object& object, nlohmann::ordered_json& out) const {
    for (const auto& entry : list_) entry.second(object, out);
}

}  // namespace app
