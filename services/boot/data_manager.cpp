// SPDX-License-Identifier: MIT
#include "services/boot/data_manager.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "adapters/settings/settings.h"
#include "data/catalogues/catalogue_reader.h"
#include "engine/core/bounded_reader.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace services {

namespace {

// The reason for a failed read comes back through why and is put after the path. Throwing
// CatalogueError here sends an unreadable file down the same exit path in onCreate as a catalogue
// that does not parse.
std::string readCatalogue(const fs::path& file) {
    std::string why;
    auto text = engine::BoundedReader::readFile(file, data::CatalogueReader::kMaxFileBytes, &why);
    if (!text) throw data::CatalogueError(file.string() + " " + why);
    return *text;
}

}  // namespace

fs::path DataManager::CatalogueFolder() {
    // An empty variable counts as unset. A non-empty one is taken without looking at the disk, so
    // a wrong folder shows up as a read error in Load and not as a fall back to the next place.
    if (const char* env = std::getenv("SQ_ASSETS_DIR"); env && *env) return fs::path(env) / "catalogues";
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path base = exe.parent_path();
        // Three folders at most are tried: for /a/b/c/game these are /a/b/c, /a/b and /a, each
        // with assets/catalogues below it. The counter is what ends the walk near the root,
        // because the parent of "/" is "/" again and never empty.
        for (int up = 0; up < 3 && !base.empty(); ++up, base = base.parent_path()) {
            fs::path p = base / "assets" / "catalogues";
            if (fs::is_directory(p, ec)) return p;
        }
    }
    return fs::path(SQ_SOURCE_ASSETS) / "catalogues";
}

void DataManager::Load(const fs::path& folder) {
    const fs::path skins = folder / "skins.json", levels = folder / "levels.json",
                   spirits = folder / "spirits.json";
    // Each catalogue is assigned as soon as it is parsed, so an exception from a later one leaves
    // the earlier ones already replaced.
    skinsData = data::SkinsData::parse(skins.string(), readCatalogue(skins));
    levelData = data::LevelProgress::parse(levels.string(), readCatalogue(levels));
    spiritData = data::SpiritData::parse(spirits.string(), readCatalogue(spirits));
}

void DataManager::onCreate() {
    if (!CheckInstance()) return;
    try {
        Load(CatalogueFolder());
    } catch (const data::CatalogueError& e) {
        engine::Log::error(std::string("the game cannot start: ") + e.what());
        std::cout << "error: the game cannot start: " << e.what() << std::endl;
        std::cerr << "error: the game cannot start: " << e.what() << std::endl;
        // _Exit runs no destructors or exit handlers and need not flush the C streams, so they are
        // flushed by hand first.
        std::fflush(nullptr);
        std::_Exit(kExitBadCatalogue);  // nothing has been written yet; leave before anything is
    }
}

int DataManager::FrameRate(engine::Engine& engine) {
    const auto* settings = engine.system<adapters::Settings>();
    return settings ? settings->targetFps() : kFrameRate;
}

void DataManager::onStart() {
    engine().time().setTargetFrameRate(FrameRate(engine()));
}

}  // namespace services
