// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "engine/core/weak_ref.h"
#include "toolkit/ui/base_ui_menu.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace screens {

class SellectLevelClick;

/// The level map: the 60 levels in three pages, one per world and in its colours, twenty
/// buttons each. It opens on the page of the player's frontier with that level focused; the
/// arrow buttons at its sides, reached with the arrow keys like any button, turn the pages.
class SellectLevelPopup : public toolkit::BaseUIMenu {
  public:
    static constexpr const char* kIdentifier = "Popup/SellectLevelPopup";
    static constexpr int kPages = 3;
    static constexpr int kLevelsPerPage = 20;

    engine::WeakRef<engine::Button> closeButton;
    engine::WeakRef<engine::Object> popup;  ///< the body that grows in
    std::array<engine::WeakRef<engine::Object>, kPages> page;
    engine::WeakRef<engine::Button> prevPageButton, nextPageButton;
    engine::WeakRef<engine::Text> pageTitle;
    std::vector<engine::WeakRef<SellectLevelClick>> levelButton;  ///< element n − 1 starts level n

    /// Registers the template "UI/Popup/SellectLevelPopup".
    static void RegisterTemplate();

    /// Shows page `index` (0–2; others clamp) and hides the others.
    void ShowPage(int index);
    int shownPage() const { return page_; }
    /// The arrows: one page back (−1) or on (+1).
    void TurnPage(int step);
    /// The page of a level (levels past the last show the last page).
    static int PageOf(int level);

    void CloseClick();
    void HandleSafeChoice() override;

    void onEnable() override;
    void onStart() override;

  private:
    int page_ = 0;
};

}  // namespace screens
