// SPDX-License-Identifier: MIT
#include "gameplay/controls/button_picture.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace gameplay {

void ButtonPicture::Paint(engine::Image* image, const glm::vec4& tint) {
    if (!image) return;
    auto* p = image->object().getComponent<ButtonPicture>();
    if (!p) {
        image->setColor(tint);
        // With no ButtonPicture there is no shape or glyph to multiply, so the icon colour stays
        // untouched and the tint alone becomes the shape colour.
        return;
    }
    p->tint = tint;
    image->setColor(p->shape * tint);
    image->iconColor = p->glyph * tint;
}

}  // namespace gameplay
