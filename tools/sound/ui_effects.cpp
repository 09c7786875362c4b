// SPDX-License-Identifier: MIT
#include "tools/sound/ui_effects.h"

#include "tools/sound/fx.h"
#include "tools/sound/music_theory.h"

namespace soundgen {

namespace {

using MT = MusicTheory;

std::vector<float> button(int v) {
    // A soft wooden pop: a short falling sine with a bright tick on top.
    Fx fx(0.12);
    const double f = v == 0 ? 820.0 : 700.0;
    fx.tone(0, 0.05, f, f * 0.6, Wave::Sine, Envelope::percussive(0.001, 0.018), 0.9f);
    fx.tone(0, 0.02, f * 2.5, f * 2.0, Wave::Triangle, Envelope::percussive(0.0005, 0.006), 0.3f);
    fx.noise(0, 0.01, Envelope::percussive(0.0005, 0.003), 0.25f, Svf::Mode::Band, 4000, 3000, 1.0);
    return fx.finish(0.7f);
}

std::vector<float> collectCoin(int v) {
    // The two-note chime of a coin: a fourth up, the second note ringing.
    Fx fx(0.5);
    const double base = MT::hz(83 + v);  // B5 and neighbours
    const double up = base * (v == 2 ? 1.5 : 1.3348);
    fx.tone(0, 0.06, base, base, Wave::Square, {0.001, 0.04, 0.3, 0.02}, 0.35f);
    fx.tone(0.065, 0.25, up, up, Wave::Square, {0.001, 0.09, 0.25, 0.12}, 0.35f);
    fx.fm(0.065, 0.25, up * 2, up * 2, 1.0, 1.2, 0.05, Envelope::percussive(0.001, 0.12), 0.2f);
    fx.filter(Svf::Mode::Low, 7000);
    fx.room(0.5, 0.12);
    return fx.finish(0.8f);
}

std::vector<float> coinInstance(int v) {
    // A quick rising sparkle as each coin icon sets off.
    Fx fx(0.18);
    const double f = 1500.0 + 180.0 * v;
    fx.tone(0, 0.07, f, f * 1.8, Wave::Sine, Envelope::percussive(0.001, 0.035), 0.7f);
    fx.fm(0.01, 0.1, f * 2, f * 2.2, 1.41, 1.5, 0.03, Envelope::percussive(0.001, 0.03), 0.25f);
    fx.noise(0, 0.05, Envelope::percussive(0.002, 0.02), 0.15f, Svf::Mode::High, 6000, 9000, 0.8);
    return fx.finish(0.6f);
}

std::vector<float> win(int v) {
    // A rising major fanfare, then the chord held with a shimmer on top.
    Fx fx(2.2);
    const int root = v == 0 ? 72 : 74;
    const int steps[4] = {0, 4, 7, 12};
    for (int i = 0; i < 4; ++i) {
        const double t = i * 0.11;
        const double f = MT::hz(root + steps[i]);
        fx.tone(t, i == 3 ? 0.9 : 0.1, f, f, Wave::Square, {0.003, 0.2, 0.5, 0.25}, 0.22f, 5.5,
                i == 3 ? 0.12 : 0.0);
        fx.fm(t, 0.1, f, f, 2.0, 1.5, 0.08, Envelope::percussive(0.001, 0.3), 0.2f);
    }
    for (int k : {0, 4, 7}) {
        const double f = MT::hz(root - 12 + k);
        fx.tone(0.33, 0.8, f, f, Wave::Saw, {0.02, 0.4, 0.6, 0.3}, 0.09f);
    }
    fx.noise(0.33, 0.6, {0.05, 0.3, 0.3, 0.3}, 0.05f, Svf::Mode::High, 8000, 10000, 0.7);
    fx.filter(Svf::Mode::Low, 6500);
    fx.room(0.8, 0.3);
    return fx.finish(0.85f);
}

std::vector<float> lose(int) {
    // Four sagging notes, each bending down, on a muted brassy saw.
    Fx fx(2.0);
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double t = i * 0.3;
        const double f = MT::hz(notes[i] - 12);
        const double len = i == 3 ? 0.75 : 0.24;
        fx.tone(t, len, f, f * (i == 3 ? 0.94 : 0.985), Wave::Saw, {0.02, 0.3, 0.7, 0.12}, 0.4f, 5.0,
                i == 3 ? 0.35 : 0.05);
    }
    fx.filter(Svf::Mode::Low, 1400, 1.2);
    fx.room(0.7, 0.2);
    return fx.finish(0.8f);
}

std::vector<float> checkPoint(int v) {
    // Three bell notes climbing a major triad, with a soft sparkle.
    Fx fx(1.3);
    const int root = v == 0 ? 76 : 79;
    const int steps[3] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        const double f = MT::hz(root + steps[i]);
        fx.fm(i * 0.09, 0.3, f, f, 3.5, 1.6, 0.3, Envelope::percussive(0.001, 0.28), 0.4f);
    }
    fx.noise(0.18, 0.3, {0.02, 0.15, 0.2, 0.2}, 0.06f, Svf::Mode::High, 7000, 11000, 0.7);
    fx.room(0.75, 0.25);
    return fx.finish(0.8f);
}

std::vector<float> spinTick(int v) {
    // The wheel's peg flicking past the pointer: a tiny dry knock with a plastic click on top.
    Fx fx(0.16);
    const double f = v == 0 ? 2400.0 : 2150.0;
    fx.noise(0, 0.03, Envelope::percussive(0.0003, 0.006), 0.6f, Svf::Mode::Band, f, f * 0.8, 2.0);
    fx.tone(0, 0.12, 1900.0, 1400.0, Wave::Triangle, Envelope::percussive(0.0005, 0.014), 0.35f);
    return fx.finish(0.5f);
}

std::vector<float> spinWin(int) {
    // The burst on the prize: a bright upward sweep into a sparkling major arpeggio.
    Fx fx(1.4);
    fx.noise(0, 0.35, {0.002, 0.1, 0.3, 0.2}, 0.25f, Svf::Mode::Band, 1500, 9000, 1.2);
    const int steps[5] = {0, 4, 7, 12, 16};
    for (int i = 0; i < 5; ++i) {
        const double f = MT::hz(79 + steps[i]);
        fx.fm(0.05 + i * 0.06, 0.35, f, f, 2.0, 1.4, 0.2, Envelope::percussive(0.001, 0.3), 0.3f);
    }
    fx.room(0.7, 0.3);
    return fx.finish(0.8f);
}

}  // namespace

std::vector<EffectRecipe> UiEffects::recipes() {
    return {
        {"button", 2, button},
        {"collectCoin", 3, collectCoin},
        {"coinInstance", 3, coinInstance},
        {"win", 2, win},
        {"lose", 1, lose},
        {"checkPoint", 2, checkPoint},
        {"spinTick", 2, spinTick},
        {"spinWin", 1, spinWin},
    };
}

}  // namespace soundgen
