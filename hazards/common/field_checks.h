// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/weak_ref.h"

namespace hazards {

/// The checks that level pieces make of their map fields once the references are resolved;
/// each returns "" or the line `field "name": why` that the level loader puts after the map
/// and the object.
class FieldChecks {
  public:
    /// The reference is set.
    static std::string required(const engine::WeakRef<engine::Object>& ref, const char* field,
                                const char* what);
    /// The reference is set to an object carrying a C.
    template <class C>
    static std::string requiredOf(const engine::WeakRef<engine::Object>& ref, const char* field,
                                  const char* what, const char* className) {
        if (std::string e = required(ref, field, what); !e.empty()) return e;
        if (!ref->getComponent<C>())
            return std::string("field \"") + field + "\": object \"" + ref->name() + "\" is no " + className;
        return {};
    }
    /// A route of references: at least `least` points, given without a gap from `field`0.
    static std::string route(const std::vector<engine::WeakRef<engine::Object>>& points, const char* field,
                             std::size_t least);
};

}  // namespace hazards
