// SPDX-License-Identifier: MIT
#pragma once

namespace services {

/// The kind of ad in an analytics report.
enum class AdsType { Inter = 0, Reward = 1 };

}  // namespace services
