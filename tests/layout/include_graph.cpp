// SPDX-License-Identifier: MIT
#include "tests/layout/include_graph.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>

namespace layout {

namespace fs = std::filesystem;

// Reads the quoted includes of a source tree and reports includes that point to a higher layer and
// modules that include each other in a circle. Either constructor fills includes_, and both checks
// work on that list alone. A path is classed by its text: layerOf looks its top folder up in the
// layer table, and moduleOf asks layerOf first to turn other paths away. An entry's position in
// the table is its rank, so reordering the table changes what counts as upward.
const std::vector<std::vector<std::string>>& IncludeGraph::layers() {
    static const std::vector<std::vector<std::string>> kLayers = {
        {"engine"}, {"adapters"}, {"toolkit"},
        {"data"},   {"services"}, {"gameplay", "enemies", "hazards", "screens", "effects"},
        {"app"},
    };
    return kLayers;
}

namespace {
// A path without a slash gives an empty name, which matches no layer, so layerOf answers -1 for
// it.
std::string topFolder(const std::string& path) {
    const auto slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The index is not checked: -1 must be filtered out before the call, as layerViolations does.
std::string layerName(int layer) {
    std::string out;
    for (const auto& f : IncludeGraph::layers()[static_cast<std::size_t>(layer)])
        out += (out.empty() ? "" : "/") + f;
    return out;
}
}  // namespace

int IncludeGraph::layerOf(const std::string& path) {
    const std::string top = topFolder(path);
    const auto& ls = layers();
    for (std::size_t i = 0; i < ls.size(); ++i)
        if (std::find(ls[i].begin(), ls[i].end(), top) != ls[i].end()) return static_cast<int>(i);
    return -1;
}

std::string IncludeGraph::moduleOf(const std::string& path) {
    if (layerOf(path) < 0) return {};
    // This slash is sure to exist, since layerOf has already found a folder name in front of it.
    const auto first = path.find('/');
    const auto second = path.find('/', first + 1);
    // A file right in a layer folder (app/main.cpp) belongs to the folder's one module.
    if (second == std::string::npos) return path.substr(0, first);
    return path.substr(0, second);
}

IncludeGraph::IncludeGraph(std::vector<Include> includes) : includes_(std::move(includes)) {}

IncludeGraph::IncludeGraph(const fs::path& root) {
    // Only quoted includes at the start of a line match, after optional blanks; angle brackets and
    // lines that begin with // do not.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& layer : layers())
        for (const auto& folder : layer) {
            // The directory iterator throws on a missing folder, so a root that lacks some layer
            // folders is let through here.
            if (!fs::exists(root / folder)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
                const auto ext = entry.path().extension();
                if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
                // Generic form gives forward slashes on every platform, which topFolder and
                // moduleOf search for.
                const std::string rel = fs::relative(entry.path(), root).generic_string();
                std::ifstream in(entry.path());
                std::string text;
                int n = 0;
                std::smatch m;
                while (std::getline(in, text)) {
                    ++n;
                    if (std::regex_search(text, m, kInclude)) includes_.push_back({rel, n, m[1].str()});
                }
            }
        }
}

std::vector<std::string> IncludeGraph::layerViolations() const {
    std::vector<std::string> out;
    for (const Include& inc : includes_) {
        const int from = layerOf(inc.file);
        const int to = layerOf(inc.target);
        // Paths outside the layers are ignored. An engine file (0) including adapters (1) is
        // reported; the reverse is not.
        if (from < 0 || to < 0 || to <= from) continue;
        out.push_back(inc.file + ":" + std::to_string(inc.line) + ": includes " + inc.target + ": the " +
                      layerName(from) + " layer may include only its own layer and those below it, not " +
                      layerName(to));
    }
    return out;
}

std::vector<std::string> IncludeGraph::cycles() const {
    // module -> module -> the first include that makes the edge
    std::map<std::string, std::map<std::string, const Include*>> edges;
    for (const Include& inc : includes_) {
        const std::string a = moduleOf(inc.file), b = moduleOf(inc.target);
        if (a.empty() || b.empty() || a == b) continue;
        // emplace keeps the first include found for an edge. The pointer stays valid because
        // includes_ does not change during this const method.
        edges[a].emplace(b, &inc);
    }
    // Tarjan's strongly connected components; each component of more than one module is a circle.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    int next = 0;
    std::vector<std::vector<std::string>> components;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        // Looking up a module that includes nothing adds an empty entry to edges; map insertion
        // leaves the iterators of the outer visits valid.
        for (const auto& [w, inc] : edges[v]) {
            (void)inc;
            if (!index.count(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.count(w)) {
                // A module already off the stack belongs to a finished component and must not
                // lower low[v].
                low[v] = std::min(low[v], index[w]);
            }
        }
        // When low equals index, v is the root of its component, and everything above it on the
        // stack belongs with it.
        if (low[v] != index[v]) return;
        std::vector<std::string> comp;
        for (;;) {
            std::string w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            comp.push_back(w);
            if (w == v) break;
        }
        if (comp.size() > 1) components.push_back(std::move(comp));
    };
    std::vector<std::string> modules;
    // The names are copied first because visit can add keys to edges.
    for (const auto& [m, to] : edges) modules.push_back(m);
    for (const auto& m : modules)
        if (!index.count(m)) visit(m);

    std::vector<std::string> out;
    for (auto& comp : components) {
        // Sorting makes the report independent of the order in which the search popped the
        // modules.
        std::sort(comp.begin(), comp.end());
        const std::set<std::string> members(comp.begin(), comp.end());
        std::string line = "modules that include each other in a circle:";
        for (const auto& m : comp) line += " " + m;
        line += " (";
        bool first = true;
        // Every edge between members is listed, so circles that share a module come out together
        // on one line.
        for (const auto& m : comp)
            for (const auto& [w, inc] : edges[m])
                if (members.count(w)) {
                    line += (first ? "" : "; ") + inc->file + ":" + std::to_string(inc->line) + " includes " +
                            inc->target;
                    first = false;
                }
        out.push_back(line + ")");
    }
    return out;
}

}  // namespace layout
