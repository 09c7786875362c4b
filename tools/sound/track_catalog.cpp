// SPDX-License-Identifier: MIT
#include "tools/sound/track_catalog.h"

#include "tools/sound/composer.h"
#include "tools/sound/music_theory.h"

namespace soundgen {

namespace {

// The chord helpers take a root in semitones above the track's key note, not a MIDI number: in F,
// M(7) is C major.
Chord M(int r) {
    return {r, Quality::Major};
}
Chord m(int r) {
    return {r, Quality::Minor};
}
Chord M7(int r) {
    return {r, Quality::Major7};
}
Chord m7(int r) {
    return {r, Quality::Minor7};
}
Chord D7(int r) {
    return {r, Quality::Dominant7};
}

// Sets the kind and decay; the other fields keep the defaults that Patch gives them.
Patch drum(Instrument k, double decay) {
    Patch p;
    p.kind = k;
    p.decay = decay;
    return p;
}

// Covers the settings that the bass, lead, pad and string voices share. Detune, vibrato and drive
// are not parameters, so a track that wants them sets them on the returned patch before passing it
// to part().
Patch synth(Instrument k, Wave w, Envelope amp, double cutoff, double envAmount, double filterDecay,
            double resonance = 0.8) {
    Patch p;
    p.kind = k;
    p.wave = w;
    p.amp = amp;
    p.cutoff = cutoff;
    p.envAmount = envAmount;
    p.filterDecay = filterDecay;
    p.resonance = resonance;
    return p;
}

Patch fm(Instrument k, double ratio, double index, double decay) {
    Patch p;
    p.kind = k;
    p.fmRatio = ratio;
    p.fmIndex = index;
    p.decay = decay;
    return p;
}

// Of the amplitude envelope only the release is set here; its other stages keep their defaults.
Patch pluck(double brightness, double decay, double release) {
    Patch p;
    p.kind = Instrument::Pluck;
    p.brightness = brightness;
    p.decay = decay;
    p.amp.release = release;
    return p;
}

// Gain, pan, reverb and echo are all plain floats in a row, so swapped arguments still compile.
// Leaving out the last one gives a part with no echo send.
Part part(std::string name, Patch patch, float gain, float pan, float reverb, float echo = 0.0f) {
    Part p;
    p.name = std::move(name);
    p.patch = patch;
    p.gain = gain;
    p.pan = pan;
    p.reverb = reverb;
    p.echo = echo;
    return p;
}

}  // namespace

// These strings must match the ones compose() tests for; a name listed here but not handled there
// would come back as a song with no parts.
std::vector<std::string> TrackCatalog::names() {
    return {"BG0", "BG1", "BG2", "BG3"};
}

// The song is built afresh on each call. An unknown name returns a default Song, which still
// reports 60 seconds and 32 bars, so test for empty parts rather than for zero length.
Song TrackCatalog::compose(const std::string& name) {
    if (name == "BG0") return meadow();
    if (name == "BG1") return adventure();
    if (name == "BG2") return tension();
    if (name == "BG3") return boss();
    return Song{};
}

// Home: F major, a relaxed shuffle. Marimba tune, fingerpicked guitar, soft pad, round bass,
// brushes of shaker and rim. Intro 4 | A 8 | B 8 | A 8 | outro 4, the outro's V leading home.
Song TrackCatalog::meadow() {
    Song s;
    s.name = "BG0";
    // Tempo is not set directly: bpm() derives it from length and bars, here 32 * 4 * 60 / 71, or
    // about 108.2. Changing either number changes the speed, and changing bars also means moving
    // the bar numbers written out below.
    s.seconds = 71.0;
    s.bars = 32;
    // With 0.09 the off-beat eighth moves from 0.5 to 0.59 of a beat, about 0.33 s after the beat
    // instead of 0.28 s.
    s.swing = 0.09;
    s.room = {0.8, 0.4, 0.015};
    // Must follow seconds and bars, since bpm() reads both. Three quarters of a beat is about
    // 0.416 s at this tempo.
    s.echo = {60.0 / s.bpm() * 0.75, 0.3, 0.35};
    // addPart returns the part's index in s.parts, and the calls below address the part by it.
    // Parts are only appended, so earlier indices stay valid.
    const int lead =
        s.addPart(part("marimba", fm(Instrument::Mallet, 4.0, 1.6, 0.42), 0.55f, 0.12f, 0.22f, 0.12f));
    Patch g = pluck(0.5, 1.4, 0.12);
    const int guitar = s.addPart(part("guitar", g, 0.45f, -0.35f, 0.2f));
    Patch padP = synth(Instrument::Pad, Wave::Saw, {0.45, 1.0, 0.85, 0.9}, 1300, 300, 0.8, 0.6);
    padP.detune = 14;
    const int pad = s.addPart(part("pad", padP, 0.16f, 0.0f, 0.4f));
    const int bass = s.addPart(
        part("bass", synth(Instrument::Bass, Wave::Triangle, {0.004, 0.3, 0.6, 0.07}, 900, 700, 0.1), 0.42f,
             0.0f, 0.05f));
    const int bells =
        s.addPart(part("bells", fm(Instrument::Bell, 3.5, 1.1, 0.55), 0.22f, 0.45f, 0.35f, 0.3f));
    const int kick = s.addPart(part("kick", drum(Instrument::Kick, 0.14), 0.45f, 0.0f, 0.03f));
    const int rim = s.addPart(part("rim", drum(Instrument::Rim, 0.02), 0.4f, 0.22f, 0.15f));
    const int shaker = s.addPart(part("shaker", drum(Instrument::Shaker, 0.045), 0.3f, -0.3f, 0.1f));
    const int hat = s.addPart(part("hat", drum(Instrument::HatClosed, 0.03), 0.3f, 0.35f, 0.1f));

    Composer c(s, 53, MusicTheory::kMajor, 0xB60);
    // Roots in semitones above F: I 0, ii 2, iii 4, IV 5, V 7, vi 9.
    const std::vector<Chord> intro{M(0), m(9), M(5), M(7)};
    // The sections hold one chord per bar: eight chords from bar 4 reach bar 12, where b takes
    // over. The lengths 4 + 8 + 8 + 8 + 4 fill the 32 bars, so resizing one list means moving
    // every later start.
    const std::vector<Chord> a{M(0), M(5), m(9), M(7), M(0), M(5), m(2), D7(7)};
    const std::vector<Chord> b{M7(5), M(7), m(4), m(9), m7(2), m(4), M(5), D7(7)};
    c.chords(0, intro);
    c.chords(4, a);
    c.chords(12, b);
    c.chords(20, a);
    // The intro's chords return as the outro. Their last one, M(7), is the dominant, which
    // resolves to M(0) both at bar 4 and when the loop restarts at bar 0.
    c.chords(28, intro);

    // Guitar picks through every bar; pad under everything.
    c.arp(guitar, 0, 32, 0.5, "updown", 53, 5, 1.6, 0.9f);
    c.pad(pad, 0, 32, 65, 0.9f);
    // Bass: two whole notes to enter, then a lilting root–fifth line leading into each change.
    c.bass(bass, 2, 2, "R---------------", 41, 0.8f);
    // A pattern has sixteen slots to the 4/4 bar, so slot 4 is beat two and slot 14 the last
    // eighth. The numbers before it are the first bar and the bar count: 4 and 8 cover bars 4 to
    // 11.
    c.bass(bass, 4, 8, "R-----5-R-----A-", 41);
    c.bass(bass, 12, 8, "R---R-5-R---3-A-", 41);
    c.bass(bass, 20, 8, "R-----5-R-----A-", 41);
    c.bass(bass, 28, 4, "R-------5-------", 41, 0.85f);

    c.drums(shaker, 2, 2, "x.o.x.o.x.o.x.o.", 0.7f);
    // One call spans A, B and A; the quieter calls around it cover bars 2 to 3 and the outro.
    c.drums(shaker, 4, 24, "x.o.x.o.x.o.x.o.");
    c.drums(shaker, 28, 4, "x.o.x.o.x.o.x.o.", 0.7f);
    c.drums(kick, 4, 8, "X.......x.x.....");
    c.drums(kick, 12, 8, "X.....x.X.......");
    c.drums(kick, 20, 8, "X.......x.x.....");
    c.drums(kick, 28, 4, "X...............", 0.8f);
    // Seven bars of groove and one bar of fill make up the eight-bar section: 4 + 7 = 11, where
    // the fill goes. The B section below splits the same way at bar 19.
    c.drums(rim, 4, 7, "....x.......x...");
    c.drums(rim, 11, 1, "....x.......x.xo");
    c.drums(rim, 12, 7, "....x.......x...");
    c.drums(rim, 19, 1, "....x...x.x.xoxo");
    c.drums(rim, 20, 8, "....x.......x...");
    c.drums(hat, 12, 8, "x.x.x.x.x.x.x.x.");

    // The motifs are kept in variables so that sections can share them: both A sections pass ma
    // and mb with the same pitch numbers, which makes the return recognisable.
    const Motif ma = c.makeMotif(0.6);
    const Motif mb = c.makeMotif(0.7);
    const Motif mc = c.makeMotif(0.75);
    const Motif md = c.makeMotif(0.55);
    c.tune(lead, 4, 8, ma, mb, 72, 64, 86);
    c.tune(lead, 12, 8, mc, md, 77, 67, 89, 0.95f);
    // The three pitch numbers are higher than in the A sections, 77, 67, 89 against 72, 64, 86,
    // which lifts the middle of the form.
    c.tune(lead, 20, 8, ma, mb, 72, 64, 86);
    // Bells answer in the B section and sing the outro.
    c.tune(bells, 14, 4, md, mc, 84, 76, 96, 0.7f);
    // The lead stops after bar 27, so the bells have the last four bars to themselves.
    c.arp(bells, 28, 4, 2.0, "down", 77, 3, 1.5, 0.7f);
    return s;
}

// Adventure: D minor, straight and driving at about 125 BPM. Square-wave lead with echo,
// sixteenth-note plucked arpeggio, octave-jumping saw bass, four-on-the-floor kit.
// Intro 4 | A 8 | B 8 | A 8 | breakdown 8 | outro 4.
Song TrackCatalog::adventure() {
    Song s;
    s.name = "BG1";
    // 40 * 4 * 60 / 77 gives about 124.7 BPM. Swing is left at its default of zero, so secondsAt
    // keeps the eighths even.
    s.seconds = 77.0;
    s.bars = 40;
    s.room = {0.78, 0.35, 0.012};
    // Three quarters of a beat, about 0.36 s here; it needs seconds and bars to be set first.
    s.echo = {60.0 / s.bpm() * 0.75, 0.35, 0.3};
    Patch leadP = synth(Instrument::Lead, Wave::Square, {0.004, 0.35, 0.7, 0.12}, 2600, 2200, 0.12, 0.9);
    leadP.detune = 7;
    leadP.vibrato = 0.22;
    const int lead = s.addPart(part("lead", leadP, 0.34f, 0.05f, 0.16f, 0.22f));
    const int arp = s.addPart(part("arp", pluck(0.7, 0.5, 0.05), 0.35f, 0.35f, 0.15f, 0.1f));
    Patch bassP = synth(Instrument::Bass, Wave::Saw, {0.003, 0.15, 0.6, 0.05}, 420, 1800, 0.09, 1.1);
    const int bass = s.addPart(part("bass", bassP, 0.42f, 0.0f, 0.03f));
    Patch padP = synth(Instrument::Pad, Wave::Saw, {0.3, 1.0, 0.8, 0.7}, 1700, 400, 0.8, 0.6);
    padP.detune = 16;
    const int pad = s.addPart(part("pad", padP, 0.15f, 0.0f, 0.35f));
    const int bells = s.addPart(part("bells", fm(Instrument::Bell, 3.0, 1.4, 0.6), 0.2f, -0.4f, 0.4f, 0.3f));
    const int kick = s.addPart(part("kick", drum(Instrument::Kick, 0.14), 0.5f, 0.0f, 0.02f));
    const int snare = s.addPart(part("snare", drum(Instrument::Snare, 0.14), 0.5f, 0.05f, 0.2f));
    const int hat = s.addPart(part("hat", drum(Instrument::HatClosed, 0.028), 0.35f, 0.3f, 0.06f));
    const int open = s.addPart(part("openhat", drum(Instrument::HatOpen, 0.22), 0.25f, -0.25f, 0.1f));
    const int crash = s.addPart(part("crash", drum(Instrument::Crash, 0.7), 0.25f, -0.1f, 0.2f));
    const int tom = s.addPart(part("tom", drum(Instrument::Tom, 0.22), 0.35f, 0.15f, 0.12f));

    Composer c(s, 50, MusicTheory::kMinor, 0xB61);
    // Roots above D: i 0, III 3, iv 5, v/V 7, VI 8, VII 10.
    const std::vector<Chord> intro{m(0), M(8), M(3), M(10)};
    const std::vector<Chord> a{m(0), M(8), M(3), M(10), m(0), M(8), m(5), M(7)};
    const std::vector<Chord> b{M(8), M(10), m(0), m(0), M(8), M(10), M(3), M(7)};
    // The breakdown has its own progression and opens on the minor iv instead of the tonic. It
    // ends on M(7), which leads into the outro's m(0) at bar 36.
    const std::vector<Chord> brk{m(5), M(8), m(0), M(10), m(5), M(8), M(10), M(7)};
    const std::vector<Chord> outro{m(0), M(8), M(10), M(7)};
    c.chords(0, intro);
    c.chords(4, a);
    c.chords(12, b);
    c.chords(20, a);
    c.chords(28, brk);
    c.chords(36, outro);

    // A step of 0.25 beat gives sixteen notes a bar. The breakdown doubles the step to 0.5,
    // halving the density, and bar 36 restores the opening figure for the way back to the start.
    c.arp(arp, 0, 28, 0.25, "up", 62, 4, 0.7, 0.85f);
    c.arp(arp, 28, 8, 0.5, "updown", 62, 5, 0.9, 0.7f);
    c.arp(arp, 36, 4, 0.25, "up", 62, 4, 0.7, 0.85f);
    c.pad(pad, 0, 40, 62, 0.85f);
    c.bass(bass, 2, 2, "R.R.R.R.R.R.R.R.", 38, 0.8f);
    // One pattern runs through A, B and A, bars 4 to 27; the chords change under it, so the line
    // needs no rewriting per section.
    c.bass(bass, 4, 24, "R.ROR.O.R.ROR.A.", 38);
    c.bass(bass, 28, 8, "R-------R---5-A-", 38, 0.9f);
    c.bass(bass, 36, 4, "R.ROR.O.R.ROR.A.", 38);

    c.drums(kick, 2, 2, "X...X...X...X...", 0.8f);
    c.drums(kick, 4, 24, "X...X...X...X...");
    c.drums(kick, 28, 8, "X.........X.....", 0.85f);
    c.drums(kick, 36, 4, "X...X...X...X...");
    // Bars 28 to 35 are left out on purpose of the form: the hats rest through the breakdown and
    // return with the outro.
    c.drums(hat, 0, 28, "x.xox.xox.xox.xo");
    c.drums(hat, 36, 4, "x.xox.xox.xox.xo");
    // The hits sit on slots 2, 6, 10 and 14, halfway between the kicks on 0, 4, 8 and 12, and
    // sound in the B section alone.
    c.drums(open, 12, 8, "..x...x...x...x.");
    // The two A sections start at bars 4 and 20. Each gets seven bars of backbeat and then a fill,
    // at bars 11 and 27, that runs into the next section.
    for (int bar : {4, 20}) {
        c.drums(snare, bar, 7, "....X.......X...");
        c.drums(snare, bar + 7, 1, "....X...X.x.XxXX");
    }
    c.drums(snare, 12, 7, "....X.......X...");
    c.drums(snare, 19, 1, "....X...X.x.XxXX");
    c.drums(snare, 28, 8, "........X.......", 0.8f);
    c.drums(snare, 36, 3, "....X.......X...");
    // Three calls share bar 39 because each carries one pitch. Slots 8 and 10 use 57, slots 12 and
    // 14 use 50, and slots 14 and 15 use 45, so the fill falls towards the loop point.
    c.drums(tom, 39, 1, "........X.x.", 1.0f, 57);
    c.drums(tom, 39, 1, "............X.x.", 1.0f, 50);
    c.drums(tom, 39, 1, "..............XX", 1.0f, 45);
    // The last bar keeps only the snare on beat two, which leaves its second half to the toms.
    c.drums(snare, 39, 1, "....X...........");
    // Crashes mark the section starts up to the breakdown; the outro at bar 36 has none.
    for (int bar : {0, 4, 12, 20, 28}) c.drums(crash, bar, 1, "X...............");

    const Motif ma = c.makeMotif(0.72);
    const Motif mb = c.makeMotif(0.8);
    const Motif mc = c.makeMotif(0.85);
    const Motif md = c.makeMotif(0.7);
    c.tune(lead, 4, 8, ma, mb, 69, 62, 84);
    c.tune(lead, 12, 8, mc, md, 74, 65, 88);
    c.tune(lead, 20, 8, ma, mb, 69, 62, 84);
    const Motif slow = c.makeMotif(0.4);
    // The lead is silent from bar 28, so the bells carry the breakdown. Reusing md from the B
    // section ties the two together.
    c.tune(bells, 28, 8, slow, md, 81, 72, 93, 0.8f);
    return s;
}

// Tension: E minor with a Phrygian flat second, 120 BPM in a held-back half-time. A pulsing
// sixteenth bass, a cold FM bell motif, staccato strings, a heartbeat kick and ticking hats.
// Intro 4 | A 8 | B 8 | A 8 | climb 8 | hush 4 | outro 4.
Song TrackCatalog::tension() {
    Song s;
    s.name = "BG2";
    // 44 * 4 * 60 / 88 is exactly 120 BPM, so a bar lasts two seconds and the echo below comes to
    // 0.375 s.
    s.seconds = 88.0;
    s.bars = 44;
    s.room = {0.86, 0.45, 0.02};
    s.echo = {60.0 / s.bpm() * 0.75, 0.4, 0.4};
    Patch pulse = synth(Instrument::Bass, Wave::Saw, {0.002, 0.07, 0.25, 0.04}, 300, 1100, 0.05, 1.3);
    const int bass = s.addPart(part("pulse", pulse, 0.36f, 0.0f, 0.04f));
    const int bell = s.addPart(part("bell", fm(Instrument::Bell, 3.5, 2.0, 0.7), 0.26f, 0.25f, 0.35f, 0.3f));
    Patch str = synth(Instrument::Strings, Wave::Saw, {0.008, 0.12, 0.25, 0.09}, 2300, 900, 0.1, 0.7);
    str.detune = 10;
    const int strings = s.addPart(part("strings", str, 0.2f, -0.2f, 0.3f));
    Patch padP = synth(Instrument::Pad, Wave::Saw, {0.8, 1.0, 0.85, 1.2}, 800, 200, 1.0, 0.7);
    padP.detune = 20;
    const int pad = s.addPart(part("pad", padP, 0.18f, 0.0f, 0.45f));
    const int kick = s.addPart(part("kick", drum(Instrument::Kick, 0.2), 0.5f, 0.0f, 0.05f));
    const int tick = s.addPart(part("tick", drum(Instrument::HatClosed, 0.018), 0.35f, 0.4f, 0.1f));
    const int snare = s.addPart(part("snare", drum(Instrument::Snare, 0.2), 0.45f, -0.05f, 0.35f));
    const int tom = s.addPart(part("tom", drum(Instrument::Tom, 0.3), 0.32f, -0.2f, 0.25f));
    const int crash = s.addPart(part("crash", drum(Instrument::Crash, 0.9), 0.13f, 0.1f, 0.25f));

    Composer c(s, 52, MusicTheory::kHarmonicMinor, 0xB62);
    // Roots above E: i 0, bII 1, iv 5, V 7, bVI 8, bVII 10.
    c.chords(0, {m(0), m(0), M(1), m(0)});
    // The roots 1 and 10 lie outside the harmonic minor scale given to the composer. Semitone
    // offsets can name them where scale degrees could not.
    const std::vector<Chord> a{m(0), M(1), m(0), M(1), m(5), M(8), M(7), M(7)};
    c.chords(4, a);
    c.chords(12, {M(8), M(10), m(0), m(0), M(8), M(10), M(7), M(7)});
    c.chords(20, a);
    // The climb slows the harmony to two bars a chord. Its last pair keeps the root but turns the
    // plain dominant into a seventh at bar 35, just before the tonic returns at bar 36.
    c.chords(28, {m(5), m(5), M(8), M(8), M(1), M(1), M(7), D7(7)});
    c.chords(36, {m(0), M(1), m(0), M(1)});
    c.chords(40, {m(5), M(8), M(7), M(7)});

    c.pad(pad, 0, 44, 59, 0.8f);
    c.bass(bass, 0, 4, "RoRoRoRoRoRoRoRo", 40, 0.75f);
    c.bass(bass, 4, 32, "RRRRRRRRRRRRRRRR", 40);
    // The hush halves the pulse from sixteenths to eighths and lowers the level; bar 40 brings the
    // full pattern back.
    c.bass(bass, 36, 4, "R.R.R.R.R.R.R.R.", 40, 0.7f);
    c.bass(bass, 40, 4, "RRRRRRRRRRRRRRRR", 40);
    // The ticks run through all 44 bars. In the hush, with the drums otherwise silent, they keep
    // time alongside the bass.
    c.drums(tick, 0, 44, "x.o.x.o.x.o.x.o.");
    c.drums(kick, 4, 32, "X..x............");
    // After four bars of rest the heartbeat comes back twice a bar, on slots 0 and 3 and again on
    // 8 and 11.
    c.drums(kick, 40, 4, "X..x....X..x....");
    // A single hit on slot 8, beat three, gives the half-time feel. The A sections have no snare
    // at all.
    c.drums(snare, 12, 8, "........X.......");
    c.drums(snare, 28, 7, "........X.......");
    c.drums(snare, 35, 1, "X.x.X.x.XxXxXXXX", 0.8f);
    c.drums(tom, 28, 7, "....x.......x.xx", 0.8f, 47);
    c.drums(tom, 43, 1, "........x.x.X.XX", 0.9f, 45);
    for (int bar : {12, 28, 40}) c.drums(crash, bar, 1, "X...............");
    // Hits on slots 0, 3, 6, 10 and 13 are spaced 3, 3, 4, 3, 3 and cut across the beat. The climb
    // below uses 3, 3, 2 twice, so its second half starts on beat three.
    c.stabs(strings, 12, 8, "X..x..x...x..x..", 59);
    c.stabs(strings, 28, 8, "X..x..x.X..x..x.", 62);

    const Motif ma = c.makeMotif(0.35);
    const Motif mb = c.makeMotif(0.45);
    c.tune(bell, 4, 8, ma, mb, 76, 67, 88);
    c.tune(bell, 20, 8, ma, mb, 76, 67, 88);
    const Motif mc = c.makeMotif(0.55);
    // The climb pairs a new motif with mb from the A sections, at higher pitch numbers, so it
    // grows out of material already heard.
    c.tune(bell, 28, 8, mc, mb, 79, 69, 91, 0.9f);
    c.arp(bell, 36, 4, 1.0, "down", 71, 3, 1.0, 0.6f);
    return s;
}

// Boss: G minor, 137 BPM and relentless. Overdriven saw bass in eighths, a biting detuned lead,
// power-chord stabs, and a full kit with claps, crashes and tom fills.
// Intro 4 | A 8 | B 8 | A 8 | break 4 | build 4 | outro 4.
Song TrackCatalog::boss() {
    Song s;
    s.name = "BG3";
    s.seconds = 70.0;
    // 40 * 4 * 60 / 70 gives about 137.1 BPM. The echo below is half a beat, roughly 0.22 s, so
    // repeats land on the eighths.
    s.bars = 40;
    s.room = {0.75, 0.3, 0.01};
    s.echo = {60.0 / s.bpm() * 0.5, 0.3, 0.35};
    Patch bassP = synth(Instrument::Bass, Wave::Saw, {0.002, 0.12, 0.7, 0.05}, 650, 2600, 0.08, 1.2);
    // Drive is set on the bass, lead and power patches; the pad and bells keep the default.
    bassP.drive = 0.45;
    const int bass = s.addPart(part("bass", bassP, 0.34f, 0.0f, 0.02f));
    Patch leadP = synth(Instrument::Lead, Wave::Saw, {0.003, 0.25, 0.75, 0.1}, 2400, 2600, 0.1, 1.0);
    leadP.detune = 12;
    leadP.vibrato = 0.3;
    leadP.drive = 0.3;
    const int lead = s.addPart(part("lead", leadP, 0.34f, 0.08f, 0.14f, 0.2f));
    Patch power = synth(Instrument::Strings, Wave::Saw, {0.003, 0.2, 0.6, 0.08}, 1800, 1500, 0.1, 0.8);
    power.detune = 14;
    power.drive = 0.5;
    const int stabs = s.addPart(part("power", power, 0.2f, -0.15f, 0.12f));
    Patch padP = synth(Instrument::Pad, Wave::Saw, {0.4, 1.0, 0.8, 0.8}, 1100, 300, 0.8, 0.7);
    padP.detune = 18;
    const int pad = s.addPart(part("choir", padP, 0.14f, 0.0f, 0.4f));
    const int bells =
        s.addPart(part("bells", fm(Instrument::Bell, 2.0, 2.5, 0.5), 0.2f, 0.35f, 0.35f, 0.35f));
    const int kick = s.addPart(part("kick", drum(Instrument::Kick, 0.13), 0.5f, 0.0f, 0.02f));
    const int snare = s.addPart(part("snare", drum(Instrument::Snare, 0.13), 0.5f, 0.0f, 0.18f));
    const int clap = s.addPart(part("clap", drum(Instrument::Clap, 0.08), 0.3f, 0.1f, 0.2f));
    const int hat = s.addPart(part("hat", drum(Instrument::HatClosed, 0.022), 0.32f, 0.3f, 0.05f));
    const int crash = s.addPart(part("crash", drum(Instrument::Crash, 0.8), 0.25f, -0.2f, 0.2f));
    const int tom = s.addPart(part("tom", drum(Instrument::Tom, 0.2), 0.34f, 0.1f, 0.1f));

    Composer c(s, 55, MusicTheory::kHarmonicMinor, 0xB63);
    // Roots above G: i 0, iv 5, V 7, bVI 8, bVII 10.
    const std::vector<Chord> a{m(0), M(8), M(10), m(0), m(0), M(8), m(5), M(7)};
    c.chords(0, {m(0), m(0), M(8), M(7)});
    c.chords(4, a);
    c.chords(12, {M(8), M(10), m(0), m(0), m(5), M(8), M(7), M(7)});
    c.chords(20, a);
    c.chords(28, {M(8), M(10), m(0), m(0)});
    // The build sits on iv for two bars and on the dominant for two more, its seventh arriving in
    // bar 35 to push into m(0) at bar 36.
    c.chords(32, {m(5), m(5), M(7), D7(7)});
    c.chords(36, {m(0), M(8), M(10), M(7)});

    c.bass(bass, 0, 28, "R.R.R.O.R.R.5.A.", 43);
    c.bass(bass, 28, 4, "R-------R---5---", 43, 0.85f);
    c.bass(bass, 32, 8, "R.R.R.O.R.R.5.A.", 43);
    c.pad(pad, 4, 36, 62, 0.8f);
    // Stabs play in the B section and again in the build, where they become even eighths.
    c.stabs(stabs, 12, 8, "X--.X--.X-X.X---", 55);
    c.stabs(stabs, 32, 4, "X.X.X.X.X.X.X.X.", 55, 0.9f);

    c.drums(kick, 0, 28, "X.....x.X.x.....");
    c.drums(kick, 28, 4, "X.........X.....", 0.85f);
    c.drums(kick, 32, 3, "X...X...X...X...");
    // The kick speeds up through the build: quarters in bars 32 to 34, then eighths and finally
    // sixteenths within bar 35.
    c.drums(kick, 35, 1, "X.X.X.X.XXXXXXXX");
    c.drums(kick, 36, 4, "X.....x.X.x.....");
    c.drums(hat, 0, 28, "xoxoxoxoxoxoxoxo");
    c.drums(hat, 36, 4, "xoxoxoxoxoxoxoxo");
    // All three eight-bar sections share this groove, with fills at bars 11, 19 and 27. The clap
    // below doubles its backbeat in the B section.
    for (int bar : {4, 12, 20}) {
        c.drums(snare, bar, 7, "....X.......X...");
        c.drums(snare, bar + 7, 1, "....X...X.XxXXXX");
    }
    c.drums(snare, 0, 4, "....X.......X...");
    c.drums(clap, 12, 8, "....X.......X...");
    c.drums(snare, 28, 4, "........X.......", 0.8f);
    // The roll tightens as its level rises: two hits a bar at 0.6, four at 0.7, then a dense bar
    // at 0.9 that meets the outro's crash.
    c.drums(snare, 32, 2, "X.......X.......", 0.6f);
    c.drums(snare, 34, 1, "X...X...X...X...", 0.7f);
    c.drums(snare, 35, 1, "X.x.X.x.XxXxXXXX", 0.9f);
    // Three bars only, because bar 39 belongs to the toms, whose three calls step down through 55,
    // 48 and 43.
    c.drums(snare, 36, 3, "....X.......X...");
    c.drums(tom, 39, 1, "....X.x.", 1.0f, 55);
    c.drums(tom, 39, 1, "........X.x.", 1.0f, 48);
    c.drums(tom, 39, 1, "............X.XX", 1.0f, 43);
    for (int bar : {4, 12, 20, 28, 36}) c.drums(crash, bar, 1, "X...............");

    const Motif ma = c.makeMotif(0.85);
    const Motif mb = c.makeMotif(0.9);
    const Motif mc = c.makeMotif(0.75);
    c.tune(lead, 4, 8, ma, mb, 67, 62, 86);
    c.tune(lead, 20, 8, ma, mb, 67, 62, 86);
    // The lead waits until bar 14, leaving the first two bars of the B section to the stabs, and
    // its six bars end exactly where the A section returns at bar 20.
    c.tune(lead, 14, 6, mc, ma, 74, 67, 89, 0.9f);
    const Motif slow = c.makeMotif(0.45);
    c.tune(bells, 28, 4, slow, slow, 79, 70, 91, 0.8f);
    // The lead does not return after bar 27, so this arpeggio is the top line of the outro.
    c.arp(bells, 36, 4, 0.5, "updown", 67, 5, 0.8, 0.5f);
    return s;
}

}  // namespace soundgen
