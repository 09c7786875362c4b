// SPDX-License-Identifier: MIT
#pragma once

namespace services {

/// The stages of an ad, for naming them in reports.
enum class RewardType { Request = 0, Impression = 1, Completed = 2, Cancel = 3 };

}  // namespace services
