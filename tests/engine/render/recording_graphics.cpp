// SPDX-License-Identifier: MIT
#include "tests/engine/render/recording_graphics.h"

#include <algorithm>

namespace testing_support {

// Keeps temporaries in two lists: made owns each texture for the double's whole life, and inUse
// points to those not yet given back. Blits are stored as plain pointers, which tests can still
// compare after a release.
engine::RenderTexture* RecordingGraphics::getTemporary(int width, int height, int depthBits,
                                                       engine::RenderTextureFormat format) {
    made.push_back(std::make_unique<engine::RenderTexture>(width, height, format, depthBits));
    inUse.push_back(made.back().get());
    return made.back().get();
}

void RecordingGraphics::releaseTemporary(engine::RenderTexture* rt) {
    auto it = std::find(inUse.begin(), inUse.end(), rt);
    if (it != inUse.end()) {
        inUse.erase(it);
        return;
    }
    // The texture was not in use: one found in made has been released before, and anything else,
    // null included, did not come from here.
    bool ours = std::any_of(made.begin(), made.end(), [&](const auto& m) { return m.get() == rt; });
    ++(ours ? doubleReleases : foreignReleases);
}

void RecordingGraphics::blit(engine::RenderTexture* src, engine::RenderTexture* dst,
                             engine::Material* material, int pass) {
    blits.push_back({src, dst, material, pass});
}

}  // namespace testing_support
