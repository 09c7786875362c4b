// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "tools/sound/song.h"
#include "tools/sound/stereo_buffer.h"

namespace soundgen {

/// Plays a song's notes through its instruments into a stereo mix: each part on its own bus with
/// gain and pan, sends to a shared room and echo, then a master that is brought to a steady level.
/// The mix is exactly song.seconds long and loops without a seam: everything that rings past
/// the end (releases, echoes, the room) is folded back under the start.
class TrackRenderer {
  public:
    static StereoBuffer render(const Song& song, double rate, std::uint64_t seed);
};

}  // namespace soundgen
