// SPDX-License-Identifier: MIT
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

// Holds a clip's keyframe tracks and timed events, and computes a track's value at a given moment.
// A length of 0, a negative one or NaN makes the clip as long as its latest key, growing as tracks
// are added; 0 does so without a warning. track() sorts the keys, and sample() depends on that
// order.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(0.0f), loop_(loop), lengthFromKeys_(!(length > 0.0f)) {
    if (std::isfinite(length) && length > 0.0f)
        length_ = length;
    else if (length != 0.0f)
        Log::warning("clip \"" + name_ + "\": length must be positive; using its last key");
}

AnimationClip& AnimationClip::track(std::string part, Channel channel, std::vector<Keyframe> keys,
                                    Interpolation interpolation, bool relativeToRest) {
    if (keys.empty()) {
        Log::warning("clip \"" + name_ + "\": track of \"" + part + "\" has no keys; ignored");
        return *this;
    }
    // A stable sort keeps keys of equal time in the order given, so such a pair makes a sudden
    // step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    if (lengthFromKeys_) length_ = std::max(length_, keys.back().time);
    tracks_.push_back({std::move(part), channel, interpolation, relativeToRest, std::move(keys), -1});
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string operation) {
    // A negative time is moved to the clip's start.
    events_.push_back({std::max(0.0f, time), std::move(operation)});
    return *this;
}

glm::vec3 AnimationClip::sample(const PartTrack& track, float time) {
    const auto& k = track.keys;
    if (k.empty()) return glm::vec3(0.0f);
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    // The two early returns leave `time` strictly between the first and last key, so i is at least
    // 1 and both neighbours exist.
    auto it =
        std::upper_bound(k.begin(), k.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const std::size_t i = static_cast<std::size_t>(it - k.begin());  // k[i-1].time <= time < k[i].time
    const Keyframe& a = k[i - 1];
    const Keyframe& b = k[i];
    const float span = b.time - a.time;
    const float s = span > 0.0f ? (time - a.time) / span : 1.0f;
    if (track.interpolation == Interpolation::Linear) return glm::mix(a.value, b.value, s);
    // Cubic Hermite with Catmull-Rom tangents (per second), flat at both ends.
    auto tangent = [&](std::size_t j) {
        if (j == 0 || j + 1 >= k.size()) return glm::vec3(0.0f);
        const float dt = k[j + 1].time - k[j - 1].time;
        return dt > 0.0f ? (k[j + 1].value - k[j - 1].value) / dt : glm::vec3(0.0f);
    };
    // Tangents are per second while s runs from 0 to 1, hence the factor `span`. For y keys 0.72
    // at 0 s, 1.18 at 0.08 s and 1 at 0.3 s, the middle tangent is 0.28 / 0.3, about 0.93, and
    // 0.075 over the first span.
    const glm::vec3 m0 = tangent(i - 1) * span, m1 = tangent(i) * span;
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * m0 + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * m1;
}

}  // namespace engine
