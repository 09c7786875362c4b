// SPDX-License-Identifier: MIT
#include "hazards/common/field_checks.h"

namespace hazards {

// Checks object references and returns a message naming the field at fault, or an empty string
// when there is nothing to report.
std::string FieldChecks::required(const engine::WeakRef<engine::Object>& ref, const char* field,
                                  const char* what) {
    if (ref) return {};
    return std::string("field \"") + field + "\": refers to no object; it needs " + what;
}

std::string FieldChecks::route(const std::vector<engine::WeakRef<engine::Object>>& points, const char* field,
                               std::size_t least) {
    // Gaps are reported before length: points {A, none, C} with field "point" name point1 and
    // mention point2.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (!points[i])
            return std::string("field \"") + field + std::to_string(i) + "\": the route has a gap here (" +
                   field + std::to_string(i + 1) + " is set)";
    // With one point and least 2, the message names point1, the first one lacking.
    if (points.size() < least)
        return std::string("field \"") + field + std::to_string(points.size()) +
               "\": the route needs at least " + std::to_string(least) + " point" + (least == 1 ? "" : "s") +
               ", it has " + std::to_string(points.size());
    return {};
}

}  // namespace hazards
