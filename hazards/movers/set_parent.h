// SPDX-License-Identifier: MIT
#pragma once

#include "hazards/common/piece.h"

namespace hazards {

/// A carrier: a teal platform as big as its map rectangle that takes what lands on it along
/// with it (it becomes its child) and lets go when it leaves. Moved by what targets it (a
/// floor plate, a wheel).
class SetParent : public Piece {
  public:
    void onCreate() override;
    void onCollisionEnter(const engine::Collision& c) override;
    void onCollisionExit(const engine::Collision& c) override;
};

}  // namespace hazards
