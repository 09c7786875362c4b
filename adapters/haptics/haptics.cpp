// SPDX-License-Identifier: MIT
#include "adapters/haptics/haptics.h"

#include <array>

namespace adapters {

Rumble Haptics::rumbleFor(HapticKind kind) {
    // Ticks and feedback patterns are short and light on the high motor; impacts grow from the
    // high motor (crisp) to the low motor (heavy).
    static constexpr std::array<Rumble, kHapticKindCount> table{{
        {0.00f, 0.25f, 18},   // selection
        {0.20f, 0.55f, 70},   // success
        {0.45f, 0.45f, 110},  // warning
        {0.70f, 0.35f, 160},  // failure
        {0.10f, 0.35f, 25},   // light impact
        {0.35f, 0.50f, 40},   // medium impact
        {0.80f, 0.60f, 60},   // heavy impact
        {0.20f, 0.90f, 22},   // rigid impact
        {0.45f, 0.10f, 45},   // soft impact
    }};
    const auto i = static_cast<std::size_t>(kind);
    return i < table.size() ? table[i] : Rumble{};
}

}  // namespace adapters
