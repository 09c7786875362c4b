// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace services {

/// Queries of the other mobile platform; on this one they answer no and do nothing.
struct IOSHelper {
    static void OpenAppSettings() {}
    static bool IsAppInstalled(std::string_view) { return false; }
    static bool FromIOS145() { return false; }
};

}  // namespace services
