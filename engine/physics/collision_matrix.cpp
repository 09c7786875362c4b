// SPDX-License-Identifier: MIT
#include "engine/physics/collision_matrix.h"

namespace engine {

// Keeps one 32-bit row per layer, where bit b of row a means that a meets b; setCollides writes
// both rows, so collides answers the same in either order.
CollisionMatrix::CollisionMatrix() {
    rows_.fill(kAll);
}

bool CollisionMatrix::collides(int a, int b) const {
    if (!valid(a) || !valid(b)) return false;
    return (rows_[a] >> b) & 1u;
}

void CollisionMatrix::setCollides(int a, int b, bool on) {
    if (!valid(a) || !valid(b)) return;
    if (on) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
}

std::uint32_t CollisionMatrix::collisionMask(int layer) const {
    return valid(layer) ? rows_[layer] : 0u;
}

// Numbers outside 0 to 31 are skipped, so {0, 8, 40} gives 0x101.
std::uint32_t CollisionMatrix::mask(std::initializer_list<int> layers) {
    std::uint32_t m = 0;
    for (int l : layers)
        if (valid(l)) m |= 1u << l;
    return m;
}

}  // namespace engine
