// SPDX-License-Identifier: MIT
#include "tools/sound/instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sound/svf.h"

namespace soundgen {
namespace {

// Synthesizes single notes frame by frame and adds them to a stereo buffer. render picks one of
// four paths from the patch kind: drums, a plucked delay line, two-operator FM for bells and
// mallets, or filtered oscillators for the rest. length sets how many frames each path runs, so a
// slower envelope needs a longer length or its tail is cut. Phases, filters and delay lines start
// anew for each note, but the random generator belongs to the caller, so the number of draws one
// note takes changes what the next one gets.
constexpr double kTau = 6.283185307179586;

// Dividing by tanh(g) keeps an input of 1 at 1 while quieter samples are lifted: drive 0.25 gives
// g = 2.5, and 0.5 comes out near 0.86. Zero drive must return early, because g = 1 would still
// bend the wave.
float saturate(float x, double drive) {
    if (drive <= 0.0) return x;
    const double g = 1.0 + drive * 6.0;
    return static_cast<float>(std::tanh(x * g) / std::tanh(g));
}

// Six detuned square waves at inharmonic ratios: the metallic body of cymbals and hats.
struct Metal {
    // Staggered starting phases, in cycles, keep the six squares from all switching together on
    // the first frame.
    double phase[6] = {0, 0.1, 0.37, 0.52, 0.71, 0.9};
    float next(double rate) {
        static constexpr double f[6] = {410.6, 615.9, 853.3, 1113.2, 1391.9, 1683.1};
        float s = 0;
        for (int i = 0; i < 6; ++i) {
            phase[i] += f[i] / rate;
            phase[i] -= std::floor(phase[i]);
            s += phase[i] < 0.5 ? 1.0f : -1.0f;
        }
        return s / 6.0f;
    }
};

void drums(const Patch& p, StereoBuffer& out, std::int64_t start, double freq, float vel, float pan, Rng& rng,
           double rate) {
    // The gate is passed as 0 because a drum's length depends on its decay alone.
    const double len = Instruments::length(p, 0.0);
    const auto n = static_cast<std::int64_t>(len * rate);
    const auto gains = StereoBuffer::pan(pan);
    Svf hp(Svf::Mode::High, 7000, 0.7, rate), bp(Svf::Mode::Band, 1100, 1.4, rate),
        lp(Svf::Mode::Low, 9000, 0.7, rate);
    Metal metal;
    double ph = 0, ph2 = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        float s = 0.0f;
        switch (p.kind) {
            case Instrument::Kick: {
                // The pitch drops from 164 Hz towards 44 Hz and is near 88 Hz after 32 ms. Phase
                // is summed frame by frame because sin(kTau * f * t) would give the wrong pitch
                // while f moves.
                const double f = 44.0 + 120.0 * std::exp(-t / 0.032);
                ph += f / rate;
                s = static_cast<float>(std::sin(kTau * ph) * std::exp(-t / p.decay));
                s += rng.noise() * static_cast<float>(0.25 * std::exp(-t / 0.0015));
                s = saturate(s, 0.25);
                break;
            }
            case Instrument::Snare: {
                ph += 186.0 / rate;
                ph2 += 331.0 / rate;
                const float tone = static_cast<float>((std::sin(kTau * ph) + 0.45 * std::sin(kTau * ph2)) *
                                                      std::exp(-t / 0.055));
                // The high-pass here and the 9 kHz low-pass leave a band of noise that lasts as
                // long as p.decay, while the two sines always die with a 55 ms time constant.
                hp.set(1500, 0.7);
                const float nz =
                    lp.process(hp.process(rng.noise())) * static_cast<float>(std::exp(-t / p.decay));
                s = 0.55f * tone + 0.9f * nz;
                break;
            }
            case Instrument::Clap: {
                double e = 0;
                // Three bursts 11 ms apart, each gone within a few milliseconds, sound like
                // several hands; the longer tail joins at 31 ms. The ternary keeps a burst silent
                // before its offset, where the exponential would exceed 1.
                for (double off : {0.0, 0.011, 0.022}) e += t >= off ? std::exp(-(t - off) / 0.0045) : 0.0;
                e += t >= 0.031 ? 0.8 * std::exp(-(t - 0.031) / p.decay) : 0.0;
                s = 1.6f * bp.process(rng.noise()) * static_cast<float>(e);
                break;
            }
            case Instrument::HatClosed:
            case Instrument::HatOpen:
            case Instrument::Crash: {
                const double cut = p.kind == Instrument::Crash ? 4500.0 : 7500.0;
                hp.set(cut, 0.8);
                const float body = metal.next(rate) * 0.7f + rng.noise() * 0.5f;
                s = hp.process(body) * static_cast<float>(std::exp(-t / p.decay)) * 1.3f;
                // A 2 ms ramp from zero softens the onset: at 1 ms the sample is halved.
                if (t < 0.002) s *= static_cast<float>(t / 0.002);
                break;
            }
            case Instrument::Shaker: {
                bp.set(6200, 1.2);
                const double e = t < 0.012 ? t / 0.012 : std::exp(-(t - 0.012) / p.decay);
                s = 1.8f * bp.process(rng.noise()) * static_cast<float>(e);
                break;
            }
            case Instrument::Rim: {
                ph += 1720.0 / rate;
                ph2 += 810.0 / rate;
                // ph2 grows without wrapping, which is fine because shape wraps its phase itself.
                s = static_cast<float>(
                    (0.6 * std::sin(kTau * ph) + 0.5 * Oscillator::shape(Wave::Triangle, ph2)) *
                    std::exp(-t / p.decay));
                s += rng.noise() * static_cast<float>(0.3 * std::exp(-t / 0.002));
                break;
            }
            case Instrument::Tom: {
                // The only drum that reads freq: it starts at 1.5 times the note's pitch and
                // settles on it with a 50 ms time constant.
                const double f = freq * (1.0 + 0.5 * std::exp(-t / 0.05));
                ph += f / rate;
                s = static_cast<float>(std::sin(kTau * ph) * std::exp(-t / p.decay));
                s += rng.noise() * static_cast<float>(0.15 * std::exp(-t / 0.01));
                break;
            }
            default:
                break;
        }
        // Velocity is applied after the kick's saturation, so it changes the level and not the
        // amount of distortion.
        out.addPanned(start + i, s * vel, gains);
    }
}

void pluck(const Patch& p, StereoBuffer& out, std::int64_t start, double gate, double freq, float vel,
           float pan, Rng& rng, double rate) {
    // A plucked string: a noise burst circulating in a delay line as long as one period, softened a
    // little on every pass.
    const auto gains = StereoBuffer::pan(pan);
    // freq must be above zero, since the period sizes the delay line: 440 Hz at 44100 gives about
    // 100.2 frames, hence 100 slots. The minimum of two keeps pos and nxt on different slots.
    const double period = rate / freq;
    const auto len = std::max<std::size_t>(2, static_cast<std::size_t>(period));
    const double frac = period - static_cast<double>(len);
    std::vector<float> line(len);
    Svf tone(Svf::Mode::Low, 800 + 7000 * p.brightness, 0.6, rate);
    // Brightness filters only this starting noise; the default 0.6 puts the cutoff at 5000 Hz. The
    // loop below softens every string in the same way.
    for (auto& v : line) v = tone.process(rng.noise());
    const double total = Instruments::length(p, gate);
    const auto n = static_cast<std::int64_t>(total * rate);
    // Loss per period so that the note falls by 60 dB in about `decay` × 6.9 seconds.
    const float loss = static_cast<float>(std::exp(-1.0 / (p.decay * freq)));
    std::size_t pos = 0;
    float prev = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        const std::size_t nxt = (pos + 1) % len;
        const float cur = line[pos];
        const float y = static_cast<float>(cur + frac * (line[nxt] - cur));
        // Averaging neighbouring samples weakens high frequencies more than low ones, and the
        // result is written back to be read one trip later, so the tone mellows as it rings.
        const float avg = 0.5f * (y + prev);
        prev = y;
        line[pos] = avg * loss;
        pos = nxt;
        // The release scales only the output and never enters the delay line, so the string's own
        // decay continues unchanged beneath it.
        double e = t < gate ? 1.0 : std::exp(-(t - gate) / p.amp.release);
        out.addPanned(start + i, y * vel * static_cast<float>(e), gains);
    }
}

}  // namespace

double Instruments::length(const Patch& p, double gate) {
    switch (p.kind) {
        case Instrument::Kick:
        case Instrument::Snare:
        case Instrument::Clap:
        case Instrument::HatClosed:
        case Instrument::HatOpen:
        case Instrument::Shaker:
        case Instrument::Rim:
        case Instrument::Tom:
        case Instrument::Crash:
            // Seven time constants bring the level to about a thousandth. The extra 0.04 s makes
            // room for a late start such as the clap's tail at 0.031 s.
            return p.decay * 7.0 + 0.04;
        case Instrument::Bell:
        case Instrument::Mallet:
            return std::max(gate, 0.0) + p.decay * 6.0;
        case Instrument::Pluck:
            // Ends at whichever comes first, the release or the string's own decay. With the
            // default patch a 1 s gate gives 1.75 s, while a 2 s gate is capped at 2.1 s.
            return std::min(gate + p.amp.release * 5.0, p.decay * 7.0);
        default:
            return p.amp.total(gate);
    }
}

void Instruments::render(const Patch& p, StereoBuffer& out, std::int64_t start, double gate, double freq,
                         float vel, float pan, Rng& rng, double rate) {
    switch (p.kind) {
        case Instrument::Kick:
        case Instrument::Snare:
        case Instrument::Clap:
        case Instrument::HatClosed:
        case Instrument::HatOpen:
        case Instrument::Shaker:
        case Instrument::Rim:
        case Instrument::Tom:
        case Instrument::Crash:
            return drums(p, out, start, freq, vel, pan, rng, rate);
        case Instrument::Pluck:
            return pluck(p, out, start, gate, freq, vel, pan, rng, rate);
        default:
            break;
    }
    const double total = length(p, gate);
    const auto n = static_cast<std::int64_t>(total * rate);
    const auto gains = StereoBuffer::pan(pan);
    if (p.kind == Instrument::Bell || p.kind == Instrument::Mallet) {
        double pc = rng.unit(), pm = 0;
        // The modulation index sets the brightness: a mallet loses its overtones within a few
        // hundredths of a second, a bell over about half a second.
        const double idxDecay = p.kind == Instrument::Mallet ? 0.025 : 0.5;
        for (std::int64_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / rate;
            pm += freq * p.fmRatio / rate;
            const double index = p.fmIndex * std::exp(-t / idxDecay);
            pc += freq / rate;
            double s = std::sin(kTau * pc + index * std::sin(kTau * pm));
            if (p.kind == Instrument::Mallet) s += 0.25 * std::sin(kTau * 4.0 * pc) * std::exp(-t / 0.05);
            // Three factors: a 2 ms attack, the main decay, and a quick fade that starts two
            // decays after the gate. length allows six decays after it, which leaves four for that
            // fade.
            const double e = (t < 0.002 ? t / 0.002 : 1.0) * std::exp(-t / p.decay) *
                             (t > gate + p.decay * 2 ? std::exp(-(t - gate - p.decay * 2) / 0.05) : 1.0);
            out.addPanned(start + i, static_cast<float>(s * e) * vel, gains);
        }
        return;
    }
    // Subtractive voices: bass, lead, pad, strings.
    const int voices = p.kind == Instrument::Pad ? 3 : (p.detune > 0 ? 2 : 1);
    // All six phases are drawn even when fewer voices sound, so the voice count does not shift the
    // random sequence for later notes.
    Oscillator oscL[3] = {Oscillator(p.wave, rng.unit()), Oscillator(p.wave, rng.unit()),
                          Oscillator(p.wave, rng.unit())};
    Oscillator oscR[3] = {Oscillator(p.wave, rng.unit()), Oscillator(p.wave, rng.unit()),
                          Oscillator(p.wave, rng.unit())};
    Oscillator sub(Wave::Sine);
    // Each channel needs its own filter because a filter carries state from frame to frame.
    Svf fl(Svf::Mode::Low, p.cutoff, p.resonance, rate), fr(Svf::Mode::Low, p.cutoff, p.resonance, rate);
    const bool stereo = p.kind == Instrument::Pad || p.kind == Instrument::Strings;
    const double lfoRate = 5.2 + rng.range(-0.3, 0.3);
    // Voices are spread evenly around the note: a detune of 10 cents gives -5 and +5 for two
    // voices, or -10, 0 and +10 for a pad's three. The arrays hold three, so voices must not
    // exceed that.
    double ratio[3];
    for (int v = 0; v < voices; ++v)
        ratio[v] = std::pow(2.0, (voices == 1 ? 0.0 : p.detune * (v - (voices - 1) * 0.5)) / 1200.0);
    for (std::int64_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / rate;
        // Retuning the filters every 16 frames saves work, and frame 0 is included so that the
        // envelope applies from the first sample. Velocity scales the sweep, so harder notes also
        // open brighter: 4000 Hz at full velocity by default, falling to 2500.
        if ((i & 15) == 0) {
            const double c = p.cutoff + p.envAmount * vel * std::exp(-t / p.filterDecay);
            fl.set(c, p.resonance);
            fr.set(c, p.resonance);
        }
        double f = freq;
        if (p.vibrato > 0) {
            // Vibrato is absent for the first 0.18 s and reaches full depth at 0.43 s.
            const double depth = p.vibrato * std::clamp((t - 0.18) / 0.25, 0.0, 1.0);
            f *= std::pow(2.0, depth * std::sin(kTau * lfoRate * t) / 12.0);
        }
        float l = 0, r = 0;
        for (int v = 0; v < voices; ++v) {
            const double fv = f * ratio[v];
            l += oscL[v].next(fv, rate);
            // The right side runs about 1.2 cents sharp with phases of its own, which widens the
            // sound.
            r += stereo ? oscR[v].next(fv * 1.0007, rate) : 0.0f;
        }
        l /= static_cast<float>(voices);
        r /= static_cast<float>(voices);
        // The sine an octave down is mixed in before the filter and saturation, so both act on it
        // too.
        if (p.kind == Instrument::Bass) l = 0.7f * l + 0.6f * sub.next(f * 0.5, rate);
        const float e = static_cast<float>(p.amp.at(t, gate)) * vel;
        // Saturating before the envelope keeps the distortion even while the note fades.
        l = saturate(fl.process(l), p.drive) * e;
        if (stereo) {
            r = saturate(fr.process(r), p.drive) * e;
            // Panning only tilts the balance so that both sides stay audible: the centre gives
            // 0.75 each, hard left 0.9 and 0.6.
            const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.5f;
            out.add(start + i, l * (1.2f - a * 0.4f) * 0.75f, r * (0.8f + a * 0.4f) * 0.75f);
        } else {
            out.addPanned(start + i, l, gains);
        }
    }
}

}  // namespace soundgen
