// SPDX-License-Identifier: MIT
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/wav_codec.h"
#include "platform/core/log.h"

namespace engine {

namespace fs = std::filesystem;

// Keeps audio clips by name, with several variants to a name, and can fill itself from a folder of
// wav files. loadFolder gets a name and number for each file from splitVariant, sorts by both and
// hands the decoded clips to add, which appends them; in a library that was empty before, clip
// thus returns the lowest numbered variant that loaded. Unknown names yield a null clip or an
// empty list.
void ClipLibrary::add(std::string name, ClipPtr clip) {
    if (!clip) return;
    entries_[std::move(name)].push_back(std::move(clip));
}

std::pair<std::string, int> ClipLibrary::splitVariant(std::string_view stem) {
    const auto us = stem.rfind('_');
    // A variant is a last underscore followed by one to three digits: hit_12 gives hit and 12,
    // while hit_1234, hit_ and _3 stay whole with variant 0.
    if (us == std::string_view::npos || us == 0 || us + 1 == stem.size() || stem.size() - us > 4)
        return {std::string(stem), 0};
    int n = 0;
    for (char c : stem.substr(us + 1)) {
        if (c < '0' || c > '9') return {std::string(stem), 0};
        n = n * 10 + (c - '0');
    }
    return {std::string(stem.substr(0, us)), n};
}

int ClipLibrary::loadFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::warning("audio: no sound folder at " + folder);
        return 0;
    }
    struct Found {
        std::string name;
        int variant;
        std::string path;
    };
    std::vector<Found> found;
    // An error while opening or advancing ends the walk, and the files found until then still
    // load.
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
        auto [name, variant] = splitVariant(it->path().stem().string());
        found.push_back({std::move(name), variant, it->path().string()});
    }
    // Directory order is unspecified, so the sort fixes it; variants compare as numbers, which
    // puts 2 before 10.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.name != b.name ? a.name < b.name : a.variant < b.variant;
    });
    int loaded = 0;
    for (auto& f : found) {
        std::string why;
        ClipPtr c = WavCodec::load(f.path, f.name, &why);
        if (!c) {
            Log::warning("audio: skipped " + f.path + ": " + why);
            continue;
        }
        add(f.name, std::move(c));
        ++loaded;
    }
    return loaded;
}

ClipPtr ClipLibrary::clip(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() || it->second.empty() ? nullptr : it->second.front();
}

const std::vector<ClipPtr>& ClipLibrary::variants(std::string_view name) const {
    // Static, so the returned reference outlives the call.
    static const std::vector<ClipPtr> none;
    auto it = entries_.find(name);
    return it == entries_.end() ? none : it->second;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [n, v] : entries_) out.push_back(n);
    return out;
}

std::string ClipLibrary::defaultFolder() {
    // A non-empty setting wins without a test that the folder exists.
    if (const char* env = std::getenv("SQ_AUDIO_DIR"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // Looks beside the executable, then one folder up; failing both, the path is relative to
        // the working directory.
        for (const fs::path& base : {exe.parent_path(), exe.parent_path().parent_path()}) {
            fs::path p = base / "assets" / "audio";
            if (fs::is_directory(p, ec)) return p.string();
        }
    }
    return "assets/audio";
}

}  // namespace engine
