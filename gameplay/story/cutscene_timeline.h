// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gameplay {

/// An authored cut-scene: timed tracks that a designer edits as a JSON file
/// (assets/cutscenes/NAME.json). Positions are relative to the story zone that plays it, so a
/// zone can move in its map without the scene changing.
///
///   {"length": 6,
///    "camera": [{"t": 0, "position": [0, 3, 12], "lookAt": [0, 1, 0], "fov": 40, "cut": true}, …],
///    "hero":   [{"t": 0.5, "param": "speed", "float": 0}, {"t": 2, "face": 1}, …],
///    "spirit": [{"t": 0, "position": [1, 2, 0]}, …],
///    "objects": [{"t": 1.5, "name": "WingOrb", "active": true}, …],
///    "end": "StopStory"}
///
/// Between two camera or spirit keys the value eases smoothly; a key marked "cut" is jumped to.
/// The hero's keys set his animator's parameters ("float", "bool" or "trigger") or turn him to
/// face right (1) or left (−1). At `length` the object named `end` is switched on.
struct CutsceneTimeline {
    static constexpr std::size_t kMaxBytes = 256 * 1024;
    static constexpr std::size_t kMaxKeys = 512;  ///< per track
    static constexpr float kMaxLength = 120.0f;   ///< s

    struct CameraKey {
        float t = 0.0f;
        glm::vec3 position{0.0f};
        glm::vec3 lookAt{0.0f};
        float fov = 0.0f;  ///< 0: keep the camera's own
        bool cut = false;
    };
    struct PathKey {
        float t = 0.0f;
        glm::vec3 position{0.0f};
        bool cut = false;
    };
    struct HeroKey {
        enum class Kind { Float, Bool, Trigger, Face };
        float t = 0.0f;
        Kind kind = Kind::Float;
        std::string param;
        float value = 0.0f;  ///< the float, the bool (0 or 1) or the facing (±1)
    };
    struct ObjectKey {
        float t = 0.0f;
        std::string name;
        bool active = true;
    };

    float length = 0.0f;
    std::vector<CameraKey> camera;
    std::vector<HeroKey> hero;
    std::vector<PathKey> spirit;
    std::vector<ObjectKey> objects;
    std::string end;

    /// Reads a timeline; on a fault none, with `error` naming the file and what is wrong.
    static std::optional<CutsceneTimeline> parse(const std::string& text, const std::string& file,
                                                 std::string& error);
    /// Reads FOLDER/NAME.json (NAME: letters, digits, '_' and '-' only). The game's scenes are in
    /// assets/cutscenes; the folder is passed in so that the reader needs nothing but itself.
    static std::optional<CutsceneTimeline> load(const std::filesystem::path& folder, const std::string& name,
                                                std::string& error);

    /// The camera at time `t` (the first key before it, the last after it).
    CameraKey cameraAt(float t) const;
    /// The spirit's position at time `t`; none without spirit keys.
    std::optional<glm::vec3> spiritAt(float t) const;
};

}  // namespace gameplay
