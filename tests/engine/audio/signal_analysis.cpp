// SPDX-License-Identifier: MIT
#include "tests/engine/audio/signal_analysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace audiotest {

namespace {

// Turns raw samples into a few numbers that a test can compare: level, mean and strongest
// frequency, and the size of jumps between neighbouring samples. The two frequency measures go
// through spectrum, which windows a block, transforms it in place with fft and keeps the
// magnitudes of the lower half of the bins. That path needs a power-of-two block length. The level
// measures read the samples directly and cut the end of their range to the vector, so the SIZE_MAX
// default means up to the last sample.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order, which the in-place passes below need. j counts with
    // its bits mirrored: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Testing i < j swaps a pair once
    // instead of swapping it back later.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2.0 * M_PI / static_cast<double>(len);
        const std::complex<double> w(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1.0);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

std::vector<double> spectrum(const std::vector<float>& x, std::size_t from, std::size_t n) {
    std::vector<std::complex<double>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double w =
            0.5 - 0.5 * std::cos(2.0 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1));
        // Positions past the end of x count as silence, so a block may reach beyond the samples.
        a[i] = from + i < x.size() ? x[from + i] * w : 0.0;
    }
    fft(a);
    std::vector<double> mag(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) mag[k] = std::abs(a[k]);
    return mag;
}

}  // namespace

std::vector<float> SignalAnalysis::channel(const engine::AudioClip& c, int ch) {
    std::vector<float> out(static_cast<std::size_t>(c.frames()));
    for (std::int64_t i = 0; i < c.frames(); ++i)
        out[static_cast<std::size_t>(i)] = ch >= 0 || c.channels() == 1
                                               ? c.sample(i, std::max(ch, 0))
                                               : 0.5f * (c.sample(i, 0) + c.sample(i, 1));
    return out;
}

float SignalAnalysis::peak(const std::vector<float>& x, std::size_t from, std::size_t to) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

double SignalAnalysis::rms(const std::vector<float>& x, std::size_t from, std::size_t to) {
    to = std::min(to, x.size());
    if (to <= from) return 0.0;
    double s = 0;
    for (std::size_t i = from; i < to; ++i) s += static_cast<double>(x[i]) * x[i];
    return std::sqrt(s / static_cast<double>(to - from));
}

double SignalAnalysis::centroid(const std::vector<float>& x, double rate, std::size_t from, std::size_t to) {
    constexpr std::size_t n = 2048;
    to = std::min(to, x.size());
    double num = 0, den = 0;
    // A trailing partial frame is left out: 5000 samples give frames at 0 and 2048. The second
    // condition still grants one frame to a range shorter than 2048.
    for (std::size_t at = from; at + n <= to || (at == from && at < to); at += n) {
        const auto mag = spectrum(x, at, n);
        // Bin 0 is skipped because a constant offset would pull the mean towards 0 Hz.
        for (std::size_t k = 1; k < mag.size(); ++k) {
            const double e = mag[k] * mag[k];
            num += e * static_cast<double>(k) * rate / static_cast<double>(n);
            den += e;
        }
    }
    return den > 0 ? num / den : 0.0;
}

double SignalAnalysis::dominant(const std::vector<float>& x, double rate, std::size_t from, std::size_t n) {
    const auto mag = spectrum(x, from, n);
    std::size_t best = 1;
    for (std::size_t k = 1; k < mag.size(); ++k)
        if (mag[k] > mag[best]) best = k;
    return static_cast<double>(best) * rate / static_cast<double>(n);
}

float SignalAnalysis::stepQuantile(const std::vector<float>& x, double q) {
    if (x.size() < 2) return 0.0f;
    std::vector<float> d(x.size() - 1);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) d[i] = std::fabs(x[i + 1] - x[i]);
    // nth_element puts the k-th smallest step in place without a full sort. With 5 steps and q =
    // 0.25, k = 0.75 * 4 = 3, so one step may be larger; q = 0 gives the largest step.
    const auto k = static_cast<std::size_t>((1.0 - q) * static_cast<double>(d.size() - 1));
    std::nth_element(d.begin(), d.begin() + static_cast<long>(k), d.end());
    return d[k];
}

}  // namespace audiotest
