// SPDX-License-Identifier: MIT
#include "app/replay_setup.h"

#include <filesystem>

#include "app/input_recorder.h"
#include "app/input_replay.h"
#include "app/runner.h"
#include "engine/core/bounded_reader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/boot/data_manager.h"

namespace app {

namespace {

// A path as given, or else a name in the game's replay folder (assets/replays).
std::filesystem::path findReplay(const std::string& name) {
    // With an error code the file tests return false instead of throwing, so a path that cannot be
    // examined counts as no file.
    std::error_code ec;
    std::filesystem::path p(name);
    if (std::filesystem::is_regular_file(p, ec)) return p;
    auto inAssets = services::DataManager::CatalogueFolder().parent_path() / "replays" / p;
    // Joining an absolute path to a folder yields the absolute path itself, which was already
    // tried above.
    if (p.is_relative() && std::filesystem::is_regular_file(inAssets, ec)) return inAssets;
    // The empty path is the "not found" result that the replay command tests for.
    return {};
}

}  // namespace

void addReplaySystems(engine::Engine& engine, const Options& options) {
    engine.addSystem<InputReplay>();
    if (!options.record.empty()) {
        auto& rec = engine.addSystem<InputRecorder>(options.record);
        // A recording that cannot be written is logged only; the run goes on without failing.
        if (!rec.ok()) engine::Log::error("--record: cannot write " + options.record);
    }
}

void addReplayCommands(Runner& runner) {
    runner.add("replay", [&runner](const Runner::Args& a, std::ostream&) -> std::string {
        if (a.size() != 1) return "usage: replay FILE|stop";
        auto* replay = runner.engine().system<InputReplay>();
        if (!replay) return "no input replay service";
        // The word is taken before any file lookup, so a replay file named "stop" has to be given
        // as a path such as ./stop.
        if (a[0] == "stop") {
            replay->stop();
            return {};
        }
        // Finding, reading and parsing all come before start(), so a bad file returns an error
        // without touching a replay already running.
        const auto path = findReplay(a[0]);
        if (path.empty()) return "replay: no file " + a[0];
        std::vector<ReplayEvent> events;
        std::string error;
        const auto text = engine::BoundedReader::readFile(path, InputReplay::kMaxFileBytes, &error);
        if (!text) return "replay " + a[0] + " " + error;
        if (!InputReplay::parse(*text, events, error)) return "replay " + a[0] + ": " + error;
        // start() reports failure by a non-empty message; the events have been moved away by then.
        if (auto late = replay->start(std::move(events), runner.engine()); !late.empty())
            return "replay " + a[0] + ": " + late;
        return {};
    });
    runner.add("print-replay", [&runner](const Runner::Args& a, std::ostream& out) -> std::string {
        if (!a.empty()) return "usage: print-replay";
        auto* replay = runner.engine().system<InputReplay>();
        if (!replay) return "no input replay service";
        out << "{\"running\":" << (replay->running() ? "true" : "false")
            << ",\"waiting\":" << (replay->waiting() ? "true" : "false") << ",\"time\":" << replay->time()
            << ",\"remaining\":" << replay->remaining() << ",\"held\":[";
        const auto held = replay->held();
        // The first six characters of each key text are cut off. substr throws on a shorter text,
        // so keyFor must give at least six for each held entry.
        for (std::size_t i = 0; i < held.size(); ++i)
            out << (i ? "," : "") << Runner::quote(InputReplay::keyFor(held[i]).substr(6));
        out << "]}\n";
        return {};
    });
}

}  // namespace app
