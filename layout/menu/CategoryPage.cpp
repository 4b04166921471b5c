/*
 * Builds the hidden category page that later serves as a pattern for cloning. A fixed header with
 * a close button and title sits above a scrolling view whose content holds a tile grid. The page's
 * CategoryPanel component and the GameManager both receive the title and the grid, so either can
 * reach the parts that get filled in.
 */
#include "layout/menu/CategoryPage.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/TileGrid.h"
#include "library/CategoryPanel.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

constexpr float kSide = 40;  // the close button's distance from the left edge

// Returns the title with empty text, for the caller to wire up. The header is anchored to the
// page's top edge, so it follows the page's width and keeps a fixed height.
Text* BuildHeader(GameObject* page) {
    RectTransform* header = Ui::Object(page, "Header");
    Ui::Anchor(header, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, MenuStyle::HeaderHeight});
    GameObject* h = header->gameObject();
    Button* close = Ui::IconButton(h, CategoryPage::kCloseButton, "arrow_back", Theme::TouchTarget);
    Ui::Pin(Ui::Rt(close->gameObject()), TextAnchor::MiddleLeft, {kSide, 0},
            {Theme::TouchTarget, Theme::TouchTarget});
    close->onClick.AddListener([] { GameManager::Call(&GameManager::CloseCategoryPanel); });
    Text* title = Ui::Label(h, "Title", "", Theme::TitleSize, Theme::Ink, TextAnchor::MiddleLeft);
    title->bold = true;
    title->wrap = false;
    title->bestFit = true;
    title->bestFitMinSize = 36;
    // The title begins 32 after the close button. Its width is the header's less this offset and
    // less kSide, so it ends 40 before the right edge, and bestFit shrinks a long name on one line
    // down to size 36.
    const float left = kSide + Theme::TouchTarget + 32;
    Ui::Anchor(Ui::Rt(title->gameObject()), {0, 0}, {1, 1}, {0, 0.5f}, {left, 0},
               {-left - kSide, 0});
    return title;
}

GameObject* BuildList(GameObject* page) {
    Ui::ScrollParts view = Ui::ScrollView(page, "Levels", false, true);
    // The top inset equals the header's height, so scrolled tiles stay below the header.
    Ui::Stretch(Ui::Rt(view.object), {0, 0, MenuStyle::HeaderHeight, 0});
    auto* column = view.content->gameObject()->GetComponent<VerticalLayoutGroup>();
    column->padding = {0, 0, 0, 0};
    column->spacing = 0;
    // Here the column does size its child: the grid container is given the full width, and with no
    // padding or spacing the column adds no margins of its own.
    column->childControlWidth = column->childControlHeight = true;
    column->childForceExpandWidth = true;
    return TileGrid::Build(view.content->gameObject(), "Container");
}

}  // namespace

GameObject* CategoryPage::BuildTemplate(GameObject* holder, GameManager& manager) {
    // Opaque and a raycast target over the whole menu, so nothing under the page takes a tap.
    GameObject* page = Ui::Panel(holder, "CategoryPanel", Theme::Background)->gameObject();
    page->SetTag(CategoryPanel::kTag);
    auto* panel = page->AddComponent<CategoryPanel>();
    panel->Title = BuildHeader(page);
    panel->Container = BuildList(page);
    page->SetActive(false);

    manager.CategoryPanel = page;
    manager.CategoryPanelContent = panel->Container;
    manager.CategoryPanelTitleText = panel->Title;
    return page;
}

}  // namespace tv
