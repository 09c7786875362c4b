// SPDX-License-Identifier: MIT
#include "tools/sound/world_effects.h"

#include "tools/sound/fx.h"

namespace soundgen {

namespace {

std::vector<float> jump(int v) {
    // A springy upward chirp, light so that it never tires.
    Fx fx(0.25, 100 + v);
    const double f0 = 260.0 + 40.0 * v, f1 = 620.0 + 60.0 * v;
    fx.tone(0, 0.12, f0, f1, Wave::Square, {0.002, 0.06, 0.4, 0.04}, 0.35f);
    fx.tone(0, 0.12, f0 * 0.5, f1 * 0.5, Wave::Triangle, {0.002, 0.08, 0.5, 0.04}, 0.4f);
    fx.noise(0, 0.04, Envelope::percussive(0.001, 0.015), 0.12f, Svf::Mode::Band, 2500, 5000, 1.0);
    fx.filter(Svf::Mode::Low, 4500);
    return fx.finish(0.7f);
}

std::vector<float> takeDame(int v) {
    // A hurt: a dropping buzz with a crunchy hit on top.
    Fx fx(0.45, 200 + v);
    const double f = 420.0 - 50.0 * v;
    fx.tone(0, 0.22, f, f * 0.45, Wave::Saw, {0.001, 0.12, 0.3, 0.06}, 0.5f, 28.0, 0.6);
    fx.noise(0, 0.08, Envelope::percussive(0.001, 0.04), 0.6f, Svf::Mode::Low, 5000, 800, 0.9);
    fx.thump(0, 160, 70, 0.06, 0.6f);
    fx.drive(0.35);
    fx.filter(Svf::Mode::Low, 3500);
    return fx.finish(0.85f);
}

std::vector<float> bulletShoot(int v) {
    // The spirit's shot: a bright falling zap with a puff of air.
    Fx fx(0.22, 300 + v);
    const double f0 = 1500.0 + 150.0 * v;
    fx.tone(0, 0.12, f0, f0 * 0.22, Wave::Square, {0.001, 0.05, 0.3, 0.03}, 0.35f);
    fx.fm(0, 0.1, f0 * 0.5, f0 * 0.15, 2.0, 2.0, 0.03, Envelope::percussive(0.001, 0.04), 0.35f);
    fx.noise(0, 0.05, Envelope::percussive(0.001, 0.02), 0.2f, Svf::Mode::High, 3000, 1500, 0.7);
    fx.filter(Svf::Mode::Low, 6000);
    return fx.finish(0.7f);
}

std::vector<float> bulletExp(int v) {
    // A small burst: a thump under a falling puff of noise.
    Fx fx(0.5, 400 + v);
    fx.thump(0, 180 - 20.0 * v, 55, 0.07, 0.8f);
    fx.noise(0, 0.25, Envelope::percussive(0.001, 0.07), 0.9f, Svf::Mode::Low, 6000, 400, 0.8);
    fx.drive(0.3);
    return fx.finish(0.85f);
}

std::vector<float> buttonDoor(int v) {
    // A floor switch: a heavy clunk, a latch click and a short metal ring.
    Fx fx(0.6, 500 + v);
    fx.thump(0, 120, 55, 0.06, 0.9f);
    fx.noise(0, 0.02, Envelope::percussive(0.0005, 0.006), 0.5f, Svf::Mode::Band, 3000, 2500, 1.5);
    fx.noise(0.07, 0.015, Envelope::percussive(0.0005, 0.004), 0.4f, Svf::Mode::Band, 4200, 4000, 1.5);
    fx.fm(0.07, 0.2, 620 + 60.0 * v, 610 + 60.0 * v, 1.41, 2.0, 0.08, Envelope::percussive(0.001, 0.09),
          0.18f);
    fx.room(0.5, 0.12);
    return fx.finish(0.85f);
}

std::vector<float> spikeUp(int v) {
    // Blades shooting up: a hiss that rises and a bright metallic ring.
    Fx fx(0.5, 600 + v);
    fx.noise(0, 0.09, {0.004, 0.04, 0.2, 0.05}, 0.7f, Svf::Mode::High, 2000, 7000, 1.0);
    fx.fm(0.02, 0.3, 1200 + 150.0 * v, 1300 + 150.0 * v, 2.76, 3.0, 0.06, Envelope::percussive(0.001, 0.08),
          0.3f);
    fx.thump(0, 200, 90, 0.03, 0.4f);
    return fx.finish(0.8f);
}

std::vector<float> boss1Wall(int v) {
    // A heavy block lands: a deep boom, a rumble of rubble and a little debris.
    Fx fx(1.8, 700 + v);
    fx.thump(0, 90 - 10.0 * v, 32, 0.3, 1.0f);
    fx.noise(0, 0.6, Envelope::percussive(0.002, 0.25), 0.8f, Svf::Mode::Low, 1200, 150, 0.8);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.08 + fx.rng().range(0.0, 0.5);
        fx.noise(t, 0.01, Envelope::percussive(0.0005, 0.008), 0.15f, Svf::Mode::Band, 2500 + 800.0 * i, 2000,
                 2.0);
    }
    fx.drive(0.4);
    fx.room(0.6, 0.15);
    return fx.finish(0.95f);
}

std::vector<float> alarm(int) {
    // A warning siren: two alternating tones, four times.
    Fx fx(1.75, 800);
    for (int i = 0; i < 8; ++i) {
        const double f = i % 2 == 0 ? 880.0 : 660.0;
        fx.tone(i * 0.2, 0.19, f, f, Wave::Square, {0.005, 0.3, 0.8, 0.01}, 0.3f);
        fx.tone(i * 0.2, 0.19, f * 1.005, f * 1.005, Wave::Saw, {0.005, 0.3, 0.8, 0.01}, 0.2f);
    }
    fx.filter(Svf::Mode::Low, 3200, 1.1);
    fx.room(0.6, 0.15);
    return fx.finish(0.75f);
}

std::vector<float> fireLoop(int v) {
    // A fire's steady roar with crackles, four seconds that a level plays in a loop: the roar
    // neither rises nor falls at the ends, so the seam stays quiet.
    const double len = 4.0;
    Fx fx(len, 900 + v);
    fx.noise(0, len, {0.001, 0.01, 1.0, 0.001}, 0.35f, Svf::Mode::Low, 700, 700, 0.8);
    fx.noise(0, len, {0.001, 0.01, 1.0, 0.001}, 0.12f, Svf::Mode::Band, 1800, 1800, 1.2);
    for (int i = 0; i < 26; ++i) {
        const double at = 0.08 + (len - 0.2) * ((i * 37) % 26) / 26.0;
        fx.noise(at, 0.03, Envelope::percussive(0.001, 0.012), 0.45f, Svf::Mode::High, 2500 + 300 * (i % 5),
                 1800, 0.9);
    }
    return fx.finish(0.6f);
}

}  // namespace

std::vector<EffectRecipe> WorldEffects::recipes() {
    return {
        {"jump", 3, jump},           {"takeDame", 3, takeDame},     {"bulletShoot", 3, bulletShoot},
        {"bulletExp", 3, bulletExp}, {"buttonDoor", 2, buttonDoor}, {"spikeUp", 2, spikeUp},
        {"boss1Wall", 2, boss1Wall}, {"alarm", 1, alarm},           {"fireLoop", 1, fireLoop},
    };
}

}  // namespace soundgen
