// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

/// What the toolkit's pieces read of the player's progress record (the record implements it and
/// offers itself through Provided<RecordView>): the audio switches, the coins and lives that
/// counters show, and the registration that must precede the first load of the save.
class RecordView {
  public:
    virtual ~RecordView() = default;
    virtual bool Music() const = 0;
    virtual bool Sound() const = 0;
    virtual int Coin() const = 0;
    virtual int Life() const = 0;
    /// Registers the record with the save manager so that the next load fills it.
    virtual void RegisterSaveData() = 0;
};

}  // namespace toolkit
