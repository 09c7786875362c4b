// SPDX-License-Identifier: MIT
#include <CLI/CLI.hpp>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/game_app.h"
#include "app/tiled_project.h"
#include "app/version.h"
#include "engine/core/log.h"

namespace {

/// An installed game (bin/spirit-quest beside share/spirit-quest/) reads its data from there,
/// unless the environment names other folders.
/// Returns that folder, or an empty path for a game run from its build tree.
std::filesystem::path findInstalledData() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    const auto share = exe.parent_path().parent_path() / "share" / "spirit-quest";
    if (!std::filesystem::is_directory(share / "catalogues", ec)) return {};
    setenv("SQ_ASSETS_DIR", share.c_str(), 0);
    setenv("SQ_AUDIO_DIR", (share / "audio").c_str(), 0);
    return share;
}

/// Large blocks (the GL driver's textures, render targets and vertex buffers, remade when the
/// scene or the graphics quality changes) get pages of their own that go back to the system when
/// freed. By default glibc raises this threshold each time such a block is freed, so later ones
/// come from the heap, which then keeps tens of megabytes of freed pages it cannot give back.
/// Fixing the threshold also fixes the heap's trim point at 128 KB, which the blocks a frame
/// allocates and frees cross many times a frame (a system call each time): the heap keeps up to
/// 4 MB free at its top instead.
void keepLargeBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    keepLargeBlocksOutOfTheHeap();
    app::Options o;
    const auto installed = findInstalledData();
    CLI::App cli{"Spirit Quest: a side-view action platformer with a floating spirit companion.",
                 "spirit-quest"};
    cli.set_version_flag("--version",
                         std::string("spirit-quest ") + app::kVersion + " (commit " + app::kCommit + ")");
    auto* headless =
        cli.add_flag("--headless", o.headless, "Run with no window, in deterministic 1/60 s frames");
    cli.add_flag("--offscreen", o.offscreen,
                 "Like --headless, but render every frame with no display (screenshots)")
        ->excludes(headless);
    cli.add_option("--data-dir", o.dataDir, "Folder for saves, preferences and settings")->type_name("DIR");
    cli.add_option("--seed", o.seed, "Seed of the random numbers (repeatable runs)")->type_name("N");
    cli.add_option("--clock", o.clock, "Local date and time the clock starts at, e.g. 2026-12-24T09:00")
        ->type_name("ISO-DATE-TIME");
    cli.add_option("--script", o.script, "Automation script to run ('-' reads standard input)")
        ->type_name("FILE|-");
    cli.add_option("--scene", o.scene, "Developer: start in this scene (e.g. Sandbox)")->type_name("NAME");
    cli.add_option("--record", o.record, "Developer: write the player's action presses to FILE as a replay")
        ->type_name("FILE");
    cli.add_option("--quality", o.quality, "Graphics quality for this run (the settings keep theirs)")
        ->check(CLI::IsMember({"low", "medium", "high"}))
        ->type_name("low|medium|high");
    cli.add_option("--fps-log", o.fpsLog, "Write the frame rate to the log every SECONDS")
        ->check(CLI::Range(0.1, 3600.0))
        ->type_name("SECONDS");
    std::string tiledDir;
    cli.add_option("--write-tiled-project", tiledDir,
                   "Developer: write the Tiled project of the level classes into DIR")
        ->type_name("DIR");
    CLI11_PARSE(cli, argc, argv);
    if (!tiledDir.empty()) {
        std::string error;
        if (app::writeTiledProject(tiledDir, error)) return 0;
        std::cout << "error: " << error << std::endl;
        return 1;
    }
    if (!installed.empty()) engine::Log::info("installed game: data from " + installed.string());
    o.seedGiven = cli.count("--seed") > 0;
    if ((o.headless || o.offscreen) && o.script.empty()) {
        std::cout << "error: --headless and --offscreen need --script FILE" << std::endl;
        return 2;
    }
    app::GameApp game(o);
    return o.script.empty() ? game.runInteractive() : game.runScript();
}
