// SPDX-License-Identifier: MIT
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace toolkit {

/// Keeps its object alive across scene loads.
class PersistAcrossScenes : public engine::Component {
public:
    void onCreate() override { object().setPersistent(); }
};

}  // namespace toolkit
