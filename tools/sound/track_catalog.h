// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "tools/sound/song.h"

namespace soundgen {

/// The four background tracks, composed in code. Each has an exact length, a form that returns
/// to its opening, and its own mood:
///   BG0 home/meadow, BG1 adventure, BG2 tension, BG3 boss.
class TrackCatalog {
  public:
    static std::vector<std::string> names();
    /// The composed song, or a song with no parts for an unknown name.
    static Song compose(const std::string& name);

  private:
    static Song meadow();
    static Song adventure();
    static Song tension();
    static Song boss();
};

}  // namespace soundgen
