// SPDX-License-Identifier: MIT
#include "tools/sound/fx.h"

#include <algorithm>
#include <cmath>

#include "tools/sound/reverb.h"
#include "tools/sound/stereo_buffer.h"

namespace soundgen {

namespace {
// Builds one sound effect in a mono buffer. Generators add layers at given times, processors
// rework the whole buffer in place, and finish() trims, fades and scales the result. A processor
// affects only the layers added before it, so the order of calls shapes the sound. Noise comes
// from the object's seeded generator, so the order of noisy layers matters too. Whatever runs past
// the end of the buffer is dropped.
constexpr double kTau = 6.283185307179586;
constexpr double kTailRoom = 1.0;  // seconds past the nominal length for releases and rooms to ring out
constexpr double kMaxSeconds = 2.9;
// Moves by equal ratios, which the ear hears as an even slide: from 200 to 800, the halfway point
// is 400. Both ends must be above zero. The clamp holds f1 after the nominal duration, while the
// release rings.
double glide(double f0, double f1, double u) {
    return f0 * std::pow(f1 / f0, std::clamp(u, 0.0, 1.0));
}
}  // namespace

Fx::Fx(double seconds, std::uint64_t seed, double rate)
    : s_(static_cast<std::size_t>((seconds + kTailRoom) * rate)), rate_(rate), rng_(seed) {}

void Fx::tone(double at, double dur, double f0, double f1, Wave w, Envelope env, float gain, double vibHz,
              double vibSemis) {
    Oscillator osc(w);
    const auto start = static_cast<std::int64_t>(at * rate_);
    // Includes five release time constants after the gate, by which point the level has fallen to
    // under 1% of where the release began.
    const auto n = static_cast<std::int64_t>(env.total(dur) * rate_);
    for (std::int64_t i = 0; i < n && start + i < static_cast<std::int64_t>(s_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        double f = glide(f0, f1, t / dur);
        // The depth is in semitones either way: 0.5 swings the frequency by a factor of about
        // 1.029 up and down.
        if (vibSemis > 0) f *= std::pow(2.0, vibSemis * std::sin(kTau * vibHz * t) / 12.0);
        s_[static_cast<std::size_t>(start + i)] +=
            osc.next(f, rate_) * static_cast<float>(env.at(t, dur)) * gain;
    }
}

void Fx::fm(double at, double dur, double f0, double f1, double ratio, double index, double indexDecay,
            Envelope env, float gain) {
    const auto start = static_cast<std::int64_t>(at * rate_);
    const auto n = static_cast<std::int64_t>(env.total(dur) * rate_);
    double pc = 0, pm = 0;
    for (std::int64_t i = 0; i < n && start + i < static_cast<std::int64_t>(s_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double f = glide(f0, f1, t / dur);
        // Phase is accumulated in cycles, so a gliding frequency bends the wave without jumps.
        pc += f / rate_;
        pm += f * ratio / rate_;
        // The modulation fades with time constant indexDecay, so the tone starts bright and
        // settles towards a plain sine.
        const double idx = index * std::exp(-t / indexDecay);
        const double v = std::sin(kTau * pc + idx * std::sin(kTau * pm));
        s_[static_cast<std::size_t>(start + i)] += static_cast<float>(v * env.at(t, dur)) * gain;
    }
}

void Fx::noise(double at, double dur, Envelope env, float gain, Svf::Mode mode, double c0, double c1,
               double q) {
    Svf f(mode, c0, q, rate_);
    const auto start = static_cast<std::int64_t>(at * rate_);
    const auto n = static_cast<std::int64_t>(env.total(dur) * rate_);
    for (std::int64_t i = 0; i < n && start + i < static_cast<std::int64_t>(s_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        // Moving the cutoff once every 16 samples saves work and is still fine enough for a smooth
        // sweep. Sample 0 is included, so the sweep begins at c0.
        if ((i & 15) == 0) f.set(glide(c0, c1, t / dur), q);
        s_[static_cast<std::size_t>(start + i)] +=
            f.process(rng_.noise()) * static_cast<float>(env.at(t, dur)) * gain;
    }
}

void Fx::thump(double at, double f0, double f1, double decay, float gain) {
    const auto start = static_cast<std::int64_t>(at * rate_);
    // After seven time constants the body is down to about 0.0009 of its level, so stopping there
    // is not heard.
    const auto n = static_cast<std::int64_t>(decay * 7.0 * rate_);
    double ph = 0;
    for (std::int64_t i = 0; i < n && start + i < static_cast<std::int64_t>(s_.size()); ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The pitch falls from f0 towards f1 with a 30 ms time constant: 140 to 40 Hz has reached
        // about 77 Hz after 30 ms.
        ph += (f1 + (f0 - f1) * std::exp(-t / 0.03)) / rate_;
        // The noise dies away within a few milliseconds and only adds a click to the onset.
        double v = std::sin(kTau * ph) * std::exp(-t / decay) + rng_.noise() * 0.3 * std::exp(-t / 0.002);
        s_[static_cast<std::size_t>(start + i)] += static_cast<float>(v) * gain;
    }
}

void Fx::filter(Svf::Mode mode, double cutoff, double q) {
    Svf f(mode, cutoff, q, rate_);
    for (float& v : s_) v = f.process(v);
}

void Fx::vowel(double f1a, double f1b, double f2a, double f2b, double q) {
    Svf a(Svf::Mode::Band, f1a, q, rate_), b(Svf::Mode::Band, f2a, q, rate_);
    const double n = static_cast<double>(s_.size());
    for (std::size_t i = 0; i < s_.size(); ++i) {
        if ((i & 15) == 0) {
            // The slide is spread over the whole buffer, including the extra tail second. In an
            // effect of 1.5 s the buffer is 2.5 s, so the formants have covered 60% of the way at
            // its nominal end.
            const double u = static_cast<double>(i) / n;
            a.set(f1a + (f1b - f1a) * u, q);
            b.set(f2a + (f2b - f2a) * u, q);
        }
        const float x = s_[i];
        s_[i] = a.process(x) + 0.7f * b.process(x) + 0.08f * x;
    }
}

void Fx::drive(double amount) {
    const double g = 1.0 + amount * 8.0;
    // Dividing by tanh(g) keeps full scale at full scale while quieter samples are lifted: with
    // amount 0.5, g is 5 and 0.1 becomes about 0.46.
    for (float& v : s_) v = static_cast<float>(std::tanh(v * g) / std::tanh(g));
}

void Fx::tremolo(double hz, double depth) {
    // The gain starts at 1 and dips to 1 - depth once per cycle, so a depth of 0.35 swings between
    // 1 and 0.65.
    for (std::size_t i = 0; i < s_.size(); ++i)
        s_[i] *= static_cast<float>(1.0 - depth * 0.5 *
                                              (1.0 - std::cos(kTau * hz * static_cast<double>(i) / rate_)));
}

void Fx::ringMod(double hz, double mix) {
    for (std::size_t i = 0; i < s_.size(); ++i) {
        const double m = std::sin(kTau * hz * static_cast<double>(i) / rate_);
        s_[i] = static_cast<float>(s_[i] * (1.0 - mix) + s_[i] * m * mix);
    }
}

void Fx::crush(int bits, int hold) {
    const float steps = static_cast<float>(1 << std::clamp(bits, 2, 16));
    float held = 0;
    for (std::size_t i = 0; i < s_.size(); ++i) {
        // Takes a new value every hold samples and rounds it to the grid: 5 bits give steps of
        // 1/32.
        if (i % static_cast<std::size_t>(std::max(hold, 1)) == 0) held = std::round(s_[i] * steps) / steps;
        s_[i] = held;
    }
}

void Fx::echo(double seconds, double feedback, double wet) {
    const auto d = static_cast<std::size_t>(seconds * rate_);
    // With no delay each sample would be added to itself instead of to an earlier one.
    if (d == 0) return;
    std::vector<float> out = s_;
    // Runs forwards in place, so out[i - d] already contains its own echoes and the repeats
    // continue, each scaled by feedback once more.
    for (std::size_t i = d; i < out.size(); ++i) out[i] += static_cast<float>(out[i - d] * feedback);
    // The difference is the echoes alone, so wet leaves the dry sound untouched. Feedback 0.3 and
    // wet 0.4 put the first repeat at 0.12.
    for (std::size_t i = 0; i < s_.size(); ++i) s_[i] = static_cast<float>(s_[i] + (out[i] - s_[i]) * wet);
}

void Fx::room(double size, double wet) {
    StereoBuffer in(static_cast<std::int64_t>(s_.size()));
    for (std::size_t i = 0; i < s_.size(); ++i) in.add(static_cast<std::int64_t>(i), s_[i], s_[i]);
    Reverb r({size, 0.45, 0.008}, rate_);
    StereoBuffer w = r.process(in);
    // Averages the two reverb sides back to mono and adds them on top of the dry signal.
    for (std::size_t i = 0; i < s_.size(); ++i)
        s_[i] += static_cast<float>(wet) * 0.5f * (w.left()[i] + w.right()[i]);
}

std::vector<float> Fx::finish(float peak) {
    float p = 0;
    for (float v : s_) p = std::max(p, std::fabs(v));
    // A silent buffer goes back at full length; there is no peak to trim or scale by.
    if (p <= 0) return s_;
    // Trim the tail where it has fallen below -60 dB of the peak for good.
    std::size_t end = s_.size();
    while (end > 0 && std::fabs(s_[end - 1]) < p * 0.001f) --end;
    // Keeps 10 ms after the last audible sample, and the next line ensures at least 60 ms in
    // total, padding with zeros if needed.
    end = std::min(s_.size(), end + static_cast<std::size_t>(0.01 * rate_));
    s_.resize(std::max<std::size_t>(end, static_cast<std::size_t>(0.06 * rate_)));
    // Longer than an effect may be: close it with a fade instead of a cut.
    const auto maxLen = static_cast<std::size_t>(kMaxSeconds * rate_);
    if (s_.size() > maxLen) {
        s_.resize(maxLen);
        const auto fade = static_cast<std::size_t>(0.25 * rate_);
        // Counts back from the end, so the very last sample is multiplied by 0.
        for (std::size_t i = 0; i < fade; ++i)
            s_[maxLen - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    // A 1 ms ramp up and an 8 ms ramp down make the effect begin and end at zero, which avoids
    // clicks.
    const auto fadeIn = std::min<std::size_t>(s_.size(), static_cast<std::size_t>(0.001 * rate_));
    for (std::size_t i = 0; i < fadeIn; ++i) s_[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
    const auto fadeOut = std::min<std::size_t>(s_.size(), static_cast<std::size_t>(0.008 * rate_));
    for (std::size_t i = 0; i < fadeOut; ++i)
        s_[s_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
    // Measured again because trimming and fades may have lowered the loudest sample; scaling by
    // the earlier peak could then miss the requested level.
    float q = 0;
    for (float v : s_) q = std::max(q, std::fabs(v));
    if (q > 0)
        for (float& v : s_) v *= peak / q;
    return s_;
}

}  // namespace soundgen
