// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace engine {

/// Mouse and touch input for the UI, in drawable pixels with the origin at the top left. The
/// window fills it during the input phase; the UI takes the events once per frame.
struct PointerEvents {
    struct Event {
        enum class Type { Down, Up, Move, Wheel, Cancel } type = Type::Move;
        int pointer = 0;  ///< 0 the mouse; touches count from 1
        glm::vec2 position{0.0f};
        int button = 0;         ///< mouse button (1 left, 2 middle, 3 right); 1 for touches
        glm::vec2 wheel{0.0f};  ///< Wheel: scroll amount, y up
    };
    std::vector<Event> events;
    /// Where the mouse is now (touch: where the last finger was).
    glm::vec2 position{0.0f};
    bool mouseInside = false;

    void push(const Event& e) { events.push_back(e), position = e.position; }
    /// Hands the events over and empties the queue (one consumer per frame).
    std::vector<Event> take() {
        std::vector<Event> out;
        out.swap(events);
        return out;
    }
};

}  // namespace engine
