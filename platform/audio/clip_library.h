// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

/// The game's sounds by name. A name can hold several variants (a sound picks one at random each
/// time it plays). On disk a variant is `<name>_<n>.wav` with n = 1, 2, 3 … and a single clip is
/// `<name>.wav`; variants are kept in the order of n.
class ClipLibrary {
public:
    /// Appends `clip` as the next variant of `name`.
    void add(std::string name, ClipPtr clip);
    /// Loads every .wav below `folder`. Files that cannot be read are skipped with a warning.
    /// Returns the number of clips loaded.
    int loadFolder(const std::string& folder);

    /// The first variant, or nullptr.
    ClipPtr clip(std::string_view name) const;
    /// All variants (empty when the name is unknown).
    const std::vector<ClipPtr>& variants(std::string_view name) const;
    bool contains(std::string_view name) const { return entries_.find(name) != entries_.end(); }
    std::vector<std::string> names() const;
    std::size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

    /// Where the generated sounds are: $SQ_AUDIO_DIR when set, else `assets/audio` beside the
    /// folder of the executable (the build tree and the installed layout), else ./assets/audio.
    static std::string defaultFolder();
    /// "jump_2" → {"jump", 2}; "win" → {"win", 0}; "boss1Voice_1" → {"boss1Voice", 1}.
    static std::pair<std::string, int> splitVariant(std::string_view stem);

private:
    std::map<std::string, std::vector<ClipPtr>, std::less<>> entries_;
};

}  // namespace engine
