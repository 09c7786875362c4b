// SPDX-License-Identifier: MIT
// Feeds mutated cut-scene timelines to their reader: it must refuse bad input with an error,
// never crash, and hand out only keys in order within the scene, with finite values.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gameplay/story/cutscene_timeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto tl = gameplay::CutsceneTimeline::parse(text, "fuzz.json", error);
    if (!tl) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (!(tl->length > 0.0f) || tl->length > gameplay::CutsceneTimeline::kMaxLength) std::abort();
    float last = 0.0f;
    for (const auto& k : tl->camera) {
        if (k.t < last || k.t > tl->length || !std::isfinite(k.position.x)) std::abort();
        last = k.t;
    }
    // Sampling anywhere, even outside the scene, gives finite values.
    for (float t : {-1.0f, 0.0f, tl->length * 0.5f, tl->length, tl->length + 5.0f}) {
        auto c = tl->cameraAt(t);
        if (!std::isfinite(c.position.x + c.lookAt.y + c.fov)) std::abort();
        if (auto s = tl->spiritAt(t); s && !std::isfinite(s->x + s->y)) std::abort();
    }
    return 0;
}
