// SPDX-License-Identifier: MIT
#include "tools/sound/track_renderer.h"

#include <algorithm>
#include <cmath>

#include "tools/sound/feedback_delay.h"
#include "tools/sound/music_theory.h"
#include "tools/sound/reverb.h"
#include "tools/sound/rng.h"
#include "tools/sound/svf.h"

namespace soundgen {

namespace {
constexpr double kTailSeconds = 6.0;  // longer than the room's and the echo's decay

float softClip(float x) {
    constexpr float k = 0.7f;
    const float a = std::fabs(x);
    if (a <= k) return x;
    const float y = k + (1.0f - k) * std::tanh((a - k) / (1.0f - k));
    return x < 0 ? -y : y;
}
}  // namespace

StereoBuffer TrackRenderer::render(const Song& song, double rate, std::uint64_t seed) {
    const auto frames = static_cast<std::int64_t>(std::llround(song.seconds * rate));
    const auto total = frames + static_cast<std::int64_t>(kTailSeconds * rate);
    StereoBuffer master(total), roomSend(total), echoSend(total);
    Rng rng(seed);
    for (const Part& part : song.parts) {
        StereoBuffer bus(total);
        for (const Note& n : part.notes) {
            const double t0 = song.secondsAt(n.beat);
            const double gate = std::max(0.02, song.secondsAt(n.beat + n.length) - t0);
            // A player is never exactly on the grid: a few milliseconds either way.
            const double jitter = rng.range(-0.003, 0.003);
            const auto start = static_cast<std::int64_t>(std::max(0.0, t0 + jitter) * rate);
            Instruments::render(part.patch, bus, start, gate, MusicTheory::hz(n.midi), n.velocity, part.pan,
                                rng, rate);
        }
        master.mixIn(bus, part.gain);
        if (part.reverb > 0) roomSend.mixIn(bus, part.gain * part.reverb);
        if (part.echo > 0) echoSend.mixIn(bus, part.gain * part.echo);
    }
    StereoBuffer echo = song.echo.process(echoSend, rate);
    master.mixIn(echo, 0.7f);
    roomSend.mixIn(echo, 0.3f);
    Reverb room(song.room, rate);
    master.mixIn(room.process(roomSend), 1.0f);
    // Nothing below hearing: a high-pass at 25 Hz before the fold (the fold carries its
    // settling around the loop too), then the last offset taken out exactly.
    for (auto* ch : {&master.left(), &master.right()}) {
        Svf hp(Svf::Mode::High, 25.0, 0.707, rate);
        for (float& v : *ch) v = hp.process(v);
    }
    master.foldTail(frames);
    for (auto* ch : {&master.left(), &master.right()}) {
        double mean = 0;
        for (float v : *ch) mean += v;
        mean /= static_cast<double>(ch->size());
        for (float& v : *ch) v -= static_cast<float>(mean);
    }

    // A steady loudness for every track, then a soft knee for the few peaks above it.
    const double rms = master.rms();
    if (rms > 0) master.scale(static_cast<float>(0.17 / rms));
    for (auto* ch : {&master.left(), &master.right()})
        for (float& v : *ch) v = softClip(v);
    const float peak = master.peak();
    if (peak > 0.97f) master.scale(0.97f / peak);
    return master;
}

}  // namespace soundgen
