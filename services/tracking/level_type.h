// SPDX-License-Identifier: MIT
#pragma once

namespace services {

/// The kind of level report.
enum class LevelType { Start = 0, Passed = 1, Failed = 2 };

}  // namespace services
