// SPDX-License-Identifier: MIT
#include "engine/models/mesh_cache.h"

#include <iterator>

namespace engine {

std::size_t MeshCache::bytesOf(const Mesh& m) {
    return m.vertices.size() * sizeof(MeshVertex) + m.indices.size() * sizeof(std::uint32_t);
}

std::shared_ptr<Mesh> MeshCache::find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    std::shared_ptr<Mesh> mesh = e.mesh.lock();
    if (!mesh) {
        entries_.erase(it);
        return nullptr;
    }
    if (e.isKept)
        recent_.splice(recent_.begin(), recent_, e.kept);
    else
        hold(e, key, mesh), trim();
    return mesh;
}

std::shared_ptr<Mesh> MeshCache::keep(const Key& key, std::shared_ptr<Mesh> mesh) {
    Entry& e = entries_[key];
    if (e.isKept) {
        keptBytes_ -= e.kept->bytes;
        recent_.erase(e.kept);
        e.isKept = false;
    }
    e.mesh = mesh;
    hold(e, key, mesh);
    trim();
    return mesh;
}

void MeshCache::hold(Entry& e, const Key& key, std::shared_ptr<Mesh> mesh) {
    const std::size_t bytes = bytesOf(*mesh);
    recent_.push_front({key, std::move(mesh), bytes});
    e.kept = recent_.begin();
    e.isKept = true;
    keptBytes_ += bytes;
}

void MeshCache::trim() {
    // The newest mesh stays even when it alone is over the budget: it is about to be drawn.
    while (keptBytes_ > budget_ && recent_.size() > 1) {
        Kept& last = recent_.back();
        keptBytes_ -= last.bytes;
        auto it = entries_.find(last.key);
        const bool drawn = last.mesh.use_count() > 1;
        recent_.pop_back();
        if (drawn)
            it->second.isKept = false;
        else
            entries_.erase(it);
    }
    // Meshes let go while drawn leave an entry behind once they are gone; clear those now and then
    // so the keys do not pile up either.
    if (entries_.size() > 2 * recent_.size() + 256)
        for (auto it = entries_.begin(); it != entries_.end();)
            it = !it->second.isKept && it->second.mesh.expired() ? entries_.erase(it) : std::next(it);
}

}  // namespace engine
