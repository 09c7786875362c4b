// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace layout {

/// One `#include "…"` of a project file.
struct Include {
    std::string file;  ///< the including file, relative to the source root
    int line = 0;
    std::string target;  ///< the included path as written
};

/// The project's rules for includes, read from the source tree: every top-level folder of
/// product code belongs to a layer; a file may include its own layer and the ones below it; and
/// the modules (a layer folder's subfolders, or the folder itself where it has no subfolders)
/// must not include each other in a circle.
class IncludeGraph {
  public:
    /// Layers from the bottom up; the folders of one entry form one layer.
    static const std::vector<std::vector<std::string>>& layers();

    /// Reads every .h and .cpp under the layer folders of `root`.
    explicit IncludeGraph(const std::filesystem::path& root);
    /// Builds the graph from given includes (tests of the rules themselves).
    explicit IncludeGraph(std::vector<Include> includes);

    /// One line per include that points to a higher layer: "file:line: includes X: rule".
    std::vector<std::string> layerViolations() const;
    /// One line per circle of modules, naming an include of each step.
    std::vector<std::string> cycles() const;

    /// The module of a project path ("gameplay/player/player.h" → "gameplay/player"), or "" for
    /// a path outside the layer folders.
    static std::string moduleOf(const std::string& path);
    /// The layer's position from the bottom, or -1.
    static int layerOf(const std::string& path);

  private:
    std::vector<Include> includes_;
};

}  // namespace layout
