// SPDX-License-Identifier: MIT
#include "tools/sound/enemy_effects.h"

#include <cmath>

#include "tools/sound/fx.h"
#include "tools/sound/music_theory.h"

namespace soundgen {

namespace {

std::vector<float> spookAttack(int v) {
    // A ghostly lunge: a rushing breath sweeping up and a wavering, falling wail.
    Fx fx(0.8, 1000 + v);
    fx.noise(0, 0.45, {0.08, 0.2, 0.5, 0.12}, 0.7f, Svf::Mode::Band, 500, 2500 + 400.0 * v, 2.5);
    fx.tone(0.05, 0.45, 900 + 100.0 * v, 500, Wave::Sine, {0.06, 0.3, 0.6, 0.1}, 0.35f, 7.0, 0.5);
    fx.tone(0.05, 0.45, 1353 + 100.0 * v, 760, Wave::Triangle, {0.06, 0.3, 0.6, 0.1}, 0.12f, 6.3, 0.5);
    fx.room(0.7, 0.25);
    return fx.finish(0.8f);
}

std::vector<float> bulletSpook(int v) {
    // The spook's shot bursting: a wet pop and a wobbling downward blip.
    Fx fx(0.45, 1100 + v);
    fx.tone(0, 0.18, 700 - 80.0 * v, 160, Wave::Sine, Envelope::percussive(0.001, 0.07), 0.6f, 22.0, 1.0);
    fx.noise(0, 0.12, Envelope::percussive(0.001, 0.04), 0.5f, Svf::Mode::Low, 3000, 500, 1.8);
    fx.room(0.5, 0.15);
    return fx.finish(0.8f);
}

std::vector<float> boss1Voice(int v) {
    // A big creature's roar: a low buzz through a throat opening from "o" to "a", shaking.
    Fx fx(1.5, 1200 + v);
    const double f = 75.0 + 12.0 * v;
    fx.tone(0, 1.0, f * 1.15, f * 0.85, Wave::Saw, {0.08, 0.6, 0.8, 0.2}, 0.7f, 9.0, 0.6);
    fx.tone(0, 1.0, f * 1.72, f * 1.3, Wave::Square, {0.08, 0.6, 0.8, 0.2}, 0.3f, 8.0, 0.5);
    fx.noise(0, 1.0, {0.1, 0.6, 0.7, 0.2}, 0.35f, Svf::Mode::Band, 700, 500, 1.0);
    fx.vowel(420, 760, 800, 1150, 5.0);
    fx.tremolo(13.0, 0.35);
    fx.drive(0.5);
    fx.room(0.6, 0.15);
    return fx.finish(0.9f);
}

std::vector<float> boss1Shoot(int v) {
    // A heavy cannon: a low punch, a blast of noise and a falling whistle of the shell.
    Fx fx(0.8, 1300 + v);
    fx.thump(0, 140, 40, 0.12, 1.0f);
    fx.noise(0, 0.2, Envelope::percussive(0.001, 0.09), 0.8f, Svf::Mode::Low, 4000, 300, 0.8);
    fx.tone(0.02, 0.3, 900 + 100.0 * v, 300, Wave::Triangle, Envelope::percussive(0.005, 0.12), 0.2f);
    fx.drive(0.45);
    return fx.finish(0.9f);
}

std::vector<float> boss2Voice(int v) {
    // A shrill, bird-like shriek: FM with a wide vibrato, rising then falling, through an "e".
    Fx fx(1.2, 1400 + v);
    const double f = 420.0 + 60.0 * v;
    fx.fm(0, 0.35, f, f * 1.6, 1.5, 3.0, 0.3, {0.03, 0.3, 0.8, 0.1}, 0.55f);
    fx.fm(0.35, 0.45, f * 1.6, f * 0.9, 1.5, 2.5, 0.4, {0.01, 0.3, 0.8, 0.15}, 0.55f);
    fx.tremolo(16.0, 0.3);
    fx.vowel(600, 500, 1900, 1700, 3.0);
    fx.drive(0.3);
    fx.room(0.65, 0.2);
    return fx.finish(0.85f);
}

std::vector<float> boss2Shoot(int v) {
    // A magic shot (bosses and flowers): a breathy rising swish with a bright chirp inside.
    Fx fx(0.4, 1500 + v);
    fx.noise(0, 0.15, {0.01, 0.06, 0.4, 0.05}, 0.6f, Svf::Mode::Band, 800, 4000 + 600.0 * v, 3.0);
    fx.tone(0, 0.14, 500 + 80.0 * v, 1600 + 200.0 * v, Wave::Sine, {0.005, 0.06, 0.5, 0.04}, 0.45f);
    fx.echo(0.045, 0.3, 0.4);
    return fx.finish(0.8f);
}

std::vector<float> lazeBoss2(int v) {
    // Lightning: a crackle of random sparks over an electric buzz that flickers in pitch.
    Fx fx(1.5, 1600 + v);
    Rng& r = fx.rng();
    for (int i = 0; i < 24; ++i) {
        const double t = r.range(0.0, 1.0);
        fx.noise(t, 0.012, Envelope::percussive(0.0005, 0.01), static_cast<float>(r.range(0.3, 0.8)),
                 Svf::Mode::High, 2000, 1500, 0.8);
    }
    for (int i = 0; i < 10; ++i) {
        const double t = i * 0.1;
        const double f = 110.0 * (1.0 + 0.3 * r.unit()) + 20.0 * v;
        fx.tone(t, 0.1, f, f * 0.9, Wave::Saw, {0.002, 0.08, 0.7, 0.01}, 0.35f);
    }
    fx.thump(0, 200, 60, 0.1, 0.6f);
    fx.filter(Svf::Mode::High, 90);
    fx.drive(0.5);
    fx.room(0.7, 0.2);
    return fx.finish(0.85f);
}

std::vector<float> boss3Voice(int v) {
    // A deep, gurgling laugh: three "ho" syllables, each a low buzz shaped into an "o".
    Fx fx(1.5, 1700 + v);
    for (int i = 0; i < 3; ++i) {
        const double t = i * 0.26;
        const double f = (95.0 - 8.0 * i) * (1.0 + 0.1 * v);
        fx.tone(t, 0.18, f * 1.1, f * 0.9, Wave::Saw, {0.02, 0.15, 0.6, 0.06}, 0.7f, 25.0, 0.4);
    }
    fx.vowel(430, 380, 780, 720, 4.0);
    fx.drive(0.4);
    fx.room(0.7, 0.25);
    return fx.finish(0.9f);
}

std::vector<float> boss5Voice(int v) {
    // A machine speaking: a square buzz ring-modulated, stepped down to a few bits.
    Fx fx(1.2, 1800 + v);
    const double f = 140.0 + 25.0 * v;
    fx.tone(0, 0.25, f, f, Wave::Square, {0.005, 0.2, 0.8, 0.02}, 0.5f);
    fx.tone(0.3, 0.2, f * 1.5, f * 1.2, Wave::Square, {0.005, 0.2, 0.8, 0.02}, 0.5f);
    fx.tone(0.55, 0.35, f * 1.2, f * 0.7, Wave::Square, {0.005, 0.2, 0.8, 0.05}, 0.5f);
    fx.ringMod(330 + 40.0 * v, 0.7);
    fx.vowel(650, 450, 1500, 1000, 3.0);
    fx.crush(5, 3);
    fx.filter(Svf::Mode::Low, 5000);
    fx.room(0.5, 0.12);
    return fx.finish(0.8f);
}

std::vector<float> boss6Voice(int v) {
    // The last boss: a wide, dark chord of detuned buzzes sinking under a choir-like "a".
    Fx fx(2.4, 1900 + v);
    const double root = MusicTheory::hz(v == 0 ? 38 : 36);
    for (double ratio : {1.0, 1.498, 2.0, 2.378}) {
        for (double det : {-0.006, 0.006}) {
            const double f = root * ratio * (1.0 + det);
            fx.tone(0, 1.4, f, f * 0.84, Wave::Saw, {0.15, 0.8, 0.8, 0.4}, 0.18f, 4.5, 0.15);
        }
    }
    fx.noise(0, 1.4, {0.2, 0.8, 0.6, 0.4}, 0.2f, Svf::Mode::Low, 600, 300, 0.7);
    fx.vowel(700, 520, 1150, 900, 3.0);
    fx.drive(0.35);
    fx.room(0.85, 0.35);
    return fx.finish(0.9f);
}

std::vector<float> boss6Rotate(int v) {
    // A spinning whirr that speeds up: swishes of noise at a quickening rate over a rising hum.
    Fx fx(1.4, 2000 + v);
    double t = 0;
    double period = 0.16;
    while (t < 1.15) {
        fx.noise(t, period * 0.6, {period * 0.25, 0.05, 0.5, period * 0.2}, 0.5f, Svf::Mode::Band, 600, 2400,
                 2.0);
        t += period;
        period = std::max(0.045, period * 0.9);
    }
    fx.tone(0, 1.2, 90 + 10.0 * v, 240 + 20.0 * v, Wave::Saw, {0.1, 0.6, 0.8, 0.15}, 0.25f);
    fx.filter(Svf::Mode::Low, 3000);
    fx.room(0.6, 0.15);
    return fx.finish(0.8f);
}

std::vector<float> boss6Spaw(int v) {
    // An appearance: a swelling rush that rises into a dark, shimmering chord and a boom.
    Fx fx(2.4, 2100 + v);
    fx.noise(0, 0.9, {0.85, 0.2, 1.0, 0.05}, 0.6f, Svf::Mode::Band, 300, 5000, 1.5);
    const double root = MusicTheory::hz(v == 0 ? 50 : 48);
    for (double ratio : {1.0, 1.189, 1.498, 2.0}) {
        const double f = root * ratio;
        fx.fm(0.25, 1.0, f * 0.5, f, 2.0, 1.5, 0.8, {0.6, 0.6, 0.7, 0.35}, 0.14f);
    }
    fx.thump(0.9, 110, 35, 0.25, 0.9f);
    fx.room(0.85, 0.3);
    return fx.finish(0.9f);
}

std::vector<float> bulletBoss6(int v) {
    // A dark bolt: a falling FM zap over a sub punch.
    Fx fx(0.5, 2200 + v);
    fx.fm(0, 0.2, 900 - 100.0 * v, 120, 1.5, 4.0, 0.06, Envelope::percussive(0.001, 0.08), 0.55f);
    fx.thump(0, 120, 45, 0.07, 0.6f);
    fx.noise(0, 0.06, Envelope::percussive(0.001, 0.025), 0.25f, Svf::Mode::Band, 2000, 600, 1.2);
    fx.drive(0.4);
    return fx.finish(0.85f);
}

}  // namespace

std::vector<EffectRecipe> EnemyEffects::recipes() {
    return {
        {"spookAttack", 2, spookAttack}, {"bulletSpook", 2, bulletSpook}, {"boss1Voice", 2, boss1Voice},
        {"boss1Shoot", 2, boss1Shoot},   {"boss2Voice", 2, boss2Voice},   {"boss2Shoot", 3, boss2Shoot},
        {"lazeBoss2", 2, lazeBoss2},     {"boss3Voice", 2, boss3Voice},   {"boss5Voice", 2, boss5Voice},
        {"boss6Voice", 2, boss6Voice},   {"boss6Rotate", 1, boss6Rotate}, {"boss6Spaw", 2, boss6Spaw},
        {"bulletBoss6", 3, bulletBoss6},
    };
}

}  // namespace soundgen
