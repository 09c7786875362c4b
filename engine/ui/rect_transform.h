// SPDX-License-Identifier: MIT
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

/// An axis-aligned rectangle in canvas units, origin bottom-left.
struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// Places a UI object inside its parent's rectangle: anchors (fractions of the parent, 0..1) give
/// the reference points, offsets and size add to them, the pivot is the point that position and
/// scale refer to. anchorMin = anchorMax puts a fixed-size box at a point; anchorMin (0,0) and
/// anchorMax (1,1) with zero sizeDelta stretches over the parent.
/// The object's Transform local scale scales the rectangle about its pivot (tweens use that);
/// its z rotation turns it for drawing.
class RectTransform : public Component {
  public:
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};  ///< pivot offset from the anchors' reference point
    glm::vec2 sizeDelta{100.0f};       ///< size beyond the anchors' span

    /// Stretch over the whole parent with the given insets (left, bottom, right, top).
    void stretch(glm::vec4 insets = glm::vec4(0.0f));
    /// A fixed-size box at an anchor point of the parent.
    void place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivotPoint = glm::vec2(0.5f));

    /// The rectangle before this object's scale, in canvas units.
    Rect layoutRect() const;
    /// The rectangle after the scales of this object and its parents, in canvas units.
    Rect worldRect() const;
    /// A point of this rectangle's layout space (the parent's unscaled space) in canvas units.
    glm::vec2 toWorld(glm::vec2 point) const;
    /// Product of local scales up to the canvas.
    glm::vec2 worldScale() const;
    /// The parent's RectTransform, or none at the canvas root.
    RectTransform* parentRect() const;
};

}  // namespace engine
