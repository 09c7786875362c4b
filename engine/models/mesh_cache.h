// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <memory>

#include "engine/render/mesh.h"

namespace engine {

/// Built meshes shared by a key (kind and rounded sizes), within a memory budget. Levels ask for
/// many sizes and a long session visits every level, so keeping each mesh for good grows without
/// end: here a mesh is found again while anything still draws it, and besides those the most
/// recently asked-for meshes are kept up to `budgetBytes` of vertex and index data, so the next
/// try of a level finds its meshes built. Past the budget the least recently used are let go and
/// built again when next asked for.
class MeshCache {
  public:
    using Key = std::array<int, 6>;

    explicit MeshCache(std::size_t budgetBytes = 16u << 20) : budget_(budgetBytes) {}

    /// The mesh kept or still drawn under `key`, or null: the caller builds it and calls keep().
    std::shared_ptr<Mesh> find(const Key& key);
    /// Keeps `mesh` under `key` as the most recently used one and returns it.
    std::shared_ptr<Mesh> keep(const Key& key, std::shared_ptr<Mesh> mesh);

    std::size_t keptBytes() const { return keptBytes_; }
    std::size_t entries() const { return entries_.size(); }

    static std::size_t bytesOf(const Mesh& m);

  private:
    struct Kept {
        Key key;
        std::shared_ptr<Mesh> mesh;
        std::size_t bytes;
    };
    struct Entry {
        std::weak_ptr<Mesh> mesh;
        std::list<Kept>::iterator kept;
        bool isKept = false;
    };

    void hold(Entry& e, const Key& key, std::shared_ptr<Mesh> mesh);
    void trim();

    std::size_t budget_;
    std::size_t keptBytes_ = 0;
    std::list<Kept> recent_;  ///< most recently used first
    std::map<Key, Entry> entries_;
};

}  // namespace engine
