// SPDX-License-Identifier: MIT
#include "engine/audio/clip_library.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/wav_codec.h"
#include "engine/core/log.h"

namespace engine {

namespace fs = std::filesystem;

// Keeps clips by name, each name with an ordered list of variants, and reads WAV files for them.
// scan() finds and sorts a folder's files; loadFolder() reads them at once, while indexFolder()
// just notes their paths as pending. variants(), which clip() also goes through, first turns the
// pending paths of a name into clips, so a lookup can read files. Both folder calls share known_,
// which keeps a path from being taken twice.
void ClipLibrary::add(std::string name, ClipPtr clip) {
    if (!clip) return;
    entries_[std::move(name)].clips.push_back(std::move(clip));
}

std::pair<std::string, int> ClipLibrary::splitVariant(std::string_view stem) {
    const auto us = stem.rfind('_');
    // A variant needs a name before the last underscore and one to three characters after it,
    // which the loop then requires to be digits. "jump_12" has size 7 and its underscore at 4, and
    // 7 - 4 = 3 passes; "a_1234" gives 5 and stays a plain name. The limit also keeps n below
    // 1000.
    if (us == std::string_view::npos || us == 0 || us + 1 == stem.size() || stem.size() - us > 4)
        return {std::string(stem), 0};
    int n = 0;
    for (char c : stem.substr(us + 1)) {
        if (c < '0' || c > '9') return {std::string(stem), 0};
        n = n * 10 + (c - '0');
    }
    return {std::string(stem.substr(0, us)), n};
}

std::vector<ClipLibrary::Found> ClipLibrary::scan(const std::string& folder) {
    std::vector<Found> found;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Log::warning("audio: no sound folder at " + folder);
        return found;
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".wav") continue;
        auto [name, variant] = splitVariant(it->path().stem().string());
        found.push_back({std::move(name), variant, it->path().string()});
    }
    // Directory order is unspecified. Comparing variants as numbers puts 2 before 10, which
    // sorting the paths as text would not.
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.name != b.name ? a.name < b.name : a.variant < b.variant;
    });
    return found;
}

void ClipLibrary::load(const std::string& name, Entry& e) {
    for (const auto& path : e.pending) {
        std::string why;
        ClipPtr c = WavCodec::map(path, name, &why);
        if (c)
            e.clips.push_back(std::move(c));
        else
            Log::warning("audio: skipped " + path + ": " + why);
    }
    // Cleared even when a file failed, so it is warned about once and not tried again at each
    // lookup.
    e.pending.clear();
}

int ClipLibrary::loadFolder(const std::string& folder) {
    int loaded = 0;
    for (auto& f : scan(folder)) {
        if (!known_.insert(f.path).second) continue;
        Entry& e = entries_[f.name];
        // The clips are counted before and after because load() adds nothing for an unreadable
        // file, and may also read paths that indexFolder() noted earlier for this name.
        const std::size_t before = e.clips.size();
        e.pending.push_back(f.path);
        load(f.name, e);
        loaded += static_cast<int>(e.clips.size() - before);
    }
    return loaded;
}

int ClipLibrary::indexFolder(const std::string& folder) {
    int noted = 0;
    for (const auto& f : scan(folder)) {
        if (!known_.insert(f.path).second) continue;
        entries_[f.name].pending.push_back(f.path);
        ++noted;
    }
    return noted;
}

void ClipLibrary::loadPending() {
    for (auto& [name, e] : entries_)
        if (!e.pending.empty()) load(name, e);
}

ClipPtr ClipLibrary::clip(std::string_view name) const {
    const auto& v = variants(name);
    return v.empty() ? nullptr : v.front();
}

const std::vector<ClipPtr>& ClipLibrary::variants(std::string_view name) const {
    // Static, so the reference returned for an unknown name stays valid after the call.
    static const std::vector<ClipPtr> none;
    auto it = entries_.find(name);
    if (it == entries_.end()) return none;
    if (!it->second.pending.empty()) load(it->first, it->second);
    return it->second.clips;
}

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [n, e] : entries_)
        if (!e.clips.empty() || !e.pending.empty()) out.push_back(n);
    return out;
}

std::string ClipLibrary::defaultFolder() {
    if (const char* env = std::getenv("SQ_AUDIO_DIR"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& base : {exe.parent_path(), exe.parent_path().parent_path()}) {
            fs::path p = base / "assets" / "audio";
            if (fs::is_directory(p, ec)) return p.string();
        }
    }
    return "assets/audio";
}

}  // namespace engine
