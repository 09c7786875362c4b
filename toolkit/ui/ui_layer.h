// SPDX-License-Identifier: MIT
#pragma once

namespace toolkit {

/// Drawing layers of the menu stack, later above earlier.
enum class eUILayer { Background = 0, Menu = 1, Popup = 2, AlwaysOnTop = 3 };
inline constexpr int kUILayerCount = 4;

}  // namespace toolkit
