// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

/// Which local value of a part a track drives. Rotation keys are Euler angles in degrees.
enum class Channel : std::uint8_t { Position, Rotation, Scale };

/// Between keys: straight lines, or a smooth curve through the keys (tangents from the
/// neighbouring keys, flat at the first and last key).
enum class Interpolation : std::uint8_t { Linear, Smooth };

struct Keyframe {
    float time = 0.0f;  ///< seconds from the clip's start
    glm::vec3 value{0.0f};
};

/// Keys for one channel of one part of a model. A part is a child object of the animated
/// object, named by its path ("Model/ArmL").
struct PartTrack {
    std::string part;
    Channel channel = Channel::Position;
    Interpolation interpolation = Interpolation::Smooth;
    /// Keys are offsets from the part's pose when the animator first bound it (added position,
    /// rotation after the rest rotation, scale factors), so one clip fits models of other sizes.
    bool relativeToRest = false;
    std::vector<Keyframe> keys;  ///< sorted by time
    int binding = -1;            ///< index of (part, channel) in the controller's binding list
};

/// A named operation called when playback passes a time of the clip.
struct ClipEvent {
    float time = 0.0f;
    std::string operation;
};

/// Keyframed motion of a model's parts, played by an Animator state.
class AnimationClip {
  public:
    /// `length` in seconds; 0 takes the time of the last key.
    AnimationClip(std::string name, float length, bool loop);

    /// Adds a track; keys are sorted by time here.
    AnimationClip& track(std::string part, Channel channel, std::vector<Keyframe> keys,
                         Interpolation interpolation = Interpolation::Smooth, bool relativeToRest = false);
    AnimationClip& event(float time, std::string operation);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<PartTrack>& tracks() const { return tracks_; }
    std::vector<PartTrack>& tracks() { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; }

    /// The track's value at `time` seconds (held before the first and after the last key).
    static glm::vec3 sample(const PartTrack& track, float time);

  private:
    std::string name_;
    float length_;
    bool loop_;
    bool lengthFromKeys_;
    std::vector<PartTrack> tracks_;
    std::vector<ClipEvent> events_;
};

}  // namespace engine
