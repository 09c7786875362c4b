// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// The game's sounds by name. A name can hold several variants (a sound picks one at random each
/// time it plays). On disk a variant is `<name>_<n>.wav` with n = 1, 2, 3 … and a single clip is
/// `<name>.wav`; variants are kept in the order of n.
class ClipLibrary {
  public:
    /// Appends `clip` as the next variant of `name`.
    void add(std::string name, ClipPtr clip);
    /// Loads every .wav below `folder`. Files that cannot be read are skipped with a warning;
    /// files already known are not added again. Returns the number of clips loaded.
    int loadFolder(const std::string& folder);
    /// Like loadFolder, but only notes the files: a name's clips are read when first asked
    /// for, so a start-up does not read the long music tracks it may never play. Returns the
    /// number of files found.
    int indexFolder(const std::string& folder);
    /// Reads every noted file now (for a loading screen, so that no later frame pays for it).
    void loadPending();

    /// The first variant, or nullptr.
    ClipPtr clip(std::string_view name) const;
    /// All variants (empty when the name is unknown).
    const std::vector<ClipPtr>& variants(std::string_view name) const;
    /// True when the name has clips (noted files count once they could be read).
    bool contains(std::string_view name) const { return !variants(name).empty(); }
    /// Names with clips or with files still to read.
    std::vector<std::string> names() const;
    std::size_t size() const { return names().size(); }
    void clear() { entries_.clear(); }

    /// Where the generated sounds are: $SQ_AUDIO_DIR when set, else `assets/audio` beside the
    /// folder of the executable (the build tree and the installed layout), else ./assets/audio.
    static std::string defaultFolder();
    /// "jump_2" → {"jump", 2}; "win" → {"win", 0}; "boss1Voice_1" → {"boss1Voice", 1}.
    static std::pair<std::string, int> splitVariant(std::string_view stem);

  private:
    struct Entry {
        std::vector<ClipPtr> clips;
        std::vector<std::string> pending;  // files not read yet, in variant order
    };
    struct Found {
        std::string name;
        int variant;
        std::string path;
    };
    static std::vector<Found> scan(const std::string& folder);
    static void load(const std::string& name, Entry& e);
    // Mutable: reading a noted file on first use does not change what the library holds.
    mutable std::map<std::string, Entry, std::less<>> entries_;
    std::set<std::string> known_;  // files loaded or noted: a folder added twice adds nothing new
};

}  // namespace engine
