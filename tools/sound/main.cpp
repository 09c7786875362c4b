// SPDX-License-Identifier: MIT
// Makes every sound and music track of the game from code, deterministically, as .wav files:
//   sq_sound_gen --out DIR [--only NAME ...]     (or --describe TRACK: its parts and first notes)
// DIR/sfx/<name>_<n>.wav (mono) and DIR/music/<name>.wav (stereo), 16-bit 44.1 kHz, and last
// DIR/manifest.txt listing them (the build's sign that the set is complete).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/wav_codec.h"
#include "tools/sound/effect_catalog.h"
#include "tools/sound/track_catalog.h"
#include "tools/sound/track_renderer.h"

namespace {

// Parses the arguments, then renders each wanted track on a thread of its own while the main
// thread makes the effects one after another. All threads are joined before the result is judged,
// and the manifest is written only if every file was saved. With --describe it prints a track's
// notes and renders nothing. The exit code is 2 for bad arguments or an unknown track and 1 for a
// failure to create or write output.
constexpr int kRate = 44100;
std::mutex outMutex;

bool write(const std::string& path, const std::vector<float>& interleaved, int channels) {
    // The encoder is given frames, not samples: 88200 interleaved stereo floats are 44100 frames.
    const auto bytes =
        engine::WavCodec::encodeInt16(interleaved.data(), interleaved.size() / channels, channels, kRate);
    std::string why;
    if (engine::WavCodec::save(path, bytes, &why)) return true;
    // The lock is released on return, so a caller may take outMutex after a failed write; the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(outMutex);
    std::fprintf(stderr, "sq_sound_gen: %s\n", why.c_str());
    return false;
}

const char* kNames[12] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};

// A readable summary of a composed track, for whoever tunes the composition.
int describe(const std::string& name) {
    const soundgen::Song song = soundgen::TrackCatalog::compose(name);
    if (song.parts.empty()) {
        std::fprintf(stderr, "sq_sound_gen: no track named %s\n", name.c_str());
        return 2;
    }
    std::printf("%s: %.1f s, %d bars, %.2f BPM, swing %.2f\n", name.c_str(), song.seconds, song.bars,
                song.bpm(), song.swing);
    for (const auto& p : song.parts) {
        std::printf("  %-9s %4zu notes:", p.name.c_str(), p.notes.size());
        int shown = 0;
        for (const auto& n : p.notes) {
            // The header line shows the full note count, but only the first 24 are listed.
            if (shown++ >= 24) break;
            // MIDI 69 prints as A4: 69 % 12 = 9 picks the name and 69 / 12 - 1 = 4 the octave.
            // Note numbers must not be negative, or the index leaves the table.
            std::printf(" %.2f:%s%d", n.beat, kNames[n.midi % 12], n.midi / 12 - 1);
        }
        std::printf("\n");
    }
    return 0;
}

// An empty list selects everything; otherwise the match is exact, and an effect is named without
// its variant number.
bool wanted(const std::vector<std::string>& only, const std::string& name) {
    if (only.empty()) return true;
    for (const auto& o : only)
        if (o == name) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // A flag given last without its value fails the i + 1 test and ends in the usage message.
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--only" && i + 1 < argc)
            only.push_back(argv[++i]);
        else if (a == "--describe" && i + 1 < argc)
            return describe(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: sq_sound_gen --out DIR [--only NAME ...]\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: sq_sound_gen --out DIR [--only NAME ...]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(out) / "sfx", ec);
    fs::create_directories(fs::path(out) / "music", ec);
    if (ec) {
        std::fprintf(stderr, "sq_sound_gen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    std::vector<std::string> files;
    bool ok = true;
    std::vector<std::thread> workers;
    for (const auto& name : soundgen::TrackCatalog::names()) {
        if (!wanted(only, name)) continue;
        const std::string path = (fs::path(out) / "music" / (name + ".wav")).string();
        files.push_back("music/" + name + ".wav");
        // name and path are copied because the thread can outlive this loop iteration; ok is a
        // reference, valid because main joins before returning.
        workers.emplace_back([name, path, &ok] {
            const soundgen::Song song = soundgen::TrackCatalog::compose(name);
            // The seed comes from the name, not from the track's position, so --only does not
            // alter it. Setting the lowest bit keeps it from being zero.
            const auto mix = soundgen::TrackRenderer::render(song, kRate, std::hash<std::string>{}(name) | 1);
            if (!write(path, mix.interleaved(), 2)) {
                std::lock_guard<std::mutex> lock(outMutex);
                ok = false;
            }
        });
    }
    for (const auto& r : soundgen::EffectCatalog::all()) {
        if (!wanted(only, r.name)) continue;
        // Variants count from 0 in the recipe but from 1 in the file name, so make(0) fills the
        // file ending in _1.
        for (int v = 0; v < r.variants; ++v) {
            const std::string file = "sfx/" + r.name + "_" + std::to_string(v + 1) + ".wav";
            files.push_back(file);
            if (!write((fs::path(out) / file).string(), r.make(v), 1)) ok = false;
        }
    }
    // Must come before any return below: destroying a thread that is still joinable terminates the
    // program.
    for (auto& w : workers) w.join();
    if (!ok) return 1;
    std::ofstream manifest(fs::path(out) / "manifest.txt", std::ios::trunc);
    for (const auto& f : files) manifest << f << '\n';
    return manifest ? 0 : 1;
}
