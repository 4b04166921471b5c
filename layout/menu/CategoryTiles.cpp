/*
 * Builds the grid for category tiles and the tile template. The template is a clipped card whose
 * CategoryManager component is created first, so that the picture and footer builders can store
 * the image, name, counter and gauge in it. The card itself carries the button, and a tap goes to
 * that component's btnSelectCategory. Both results are stored in the GameManager as well as
 * returned.
 */
#include "layout/menu/CategoryTiles.h"

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "layout/menu/MenuStyle.h"
#include "layout/menu/TileGrid.h"
#include "library/CategoryManager.h"
#include "shell/GameManager.h"

namespace tv {

namespace {

using S = MenuStyle;

constexpr float kInset = 16;  // between the card's edge and the picture's backdrop
// The backdrop is as wide as the tile less 16 on each side, and BuildPicture hangs it 16 below the
// top edge, so the margin is equal on three sides.
constexpr Vec2 kBackdrop{S::CategoryTile.x - 2 * kInset, 392};
constexpr float kPictureSide = 320;
constexpr float kNameBottom = 58;  // from the card's bottom edge
constexpr float kNameHeight = 64;
constexpr float kGaugeBottom = 30;
constexpr float kGaugeThickness = 10;
constexpr float kSideText = 26;

void BuildPicture(GameObject* card, CategoryManager& manager) {
    RoundedPanel* backdrop =
        Ui::Card(card, "Backdrop", kBackdrop, Theme::Background, S::TileRadius - kInset / 2);
    backdrop->shadowAlpha = 0;
    // The backdrop and the picture ignore raycasts, which leaves taps to the button on the card.
    backdrop->raycastTarget = false;
    Ui::Pin(Ui::Rt(backdrop->gameObject()), TextAnchor::UpperCenter, {0, -kInset}, kBackdrop);
    // The level's own pixels, shown crisp: the sprite is made with nearest sampling.
    Image* picture =
        Ui::Image(backdrop->gameObject(), "CategoryImage", Sprite{}, {kPictureSide, kPictureSide});
    // The picture's square is a limit, not a shape: one that isn't square is fitted inside 320 x
    // 320 without distortion.
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    manager.CategoryImage = picture;
}

// Fills the card from the bottom up: the gauge lies 30 to 40 above the edge, and the name and
// counter share a row from 58 to 122. The texts and the gauge start empty or at zero and are
// stored in the tile's component.
void BuildFooter(GameObject* card, CategoryManager& manager) {
    Text* name =
        Ui::Label(card, "CateroryName", "", Theme::BodySize, Theme::Ink, TextAnchor::MiddleLeft);
    name->bold = true;
    name->wrap = false;
    name->bestFit = true;
    name->bestFitMinSize = Theme::SmallestText;
    // The name runs from 26 to 26 + 130 short of the right edge, exactly where the counter's
    // 130-wide box begins. A change to the counter's width has to be made in both places or the
    // two texts overlap.
    Ui::Anchor(Ui::Rt(name->gameObject()), {0, 0}, {0, 0}, {0, 0}, {kSideText, kNameBottom},
               {S::CategoryTile.x - 2 * kSideText - 130, kNameHeight});
    manager.CateroryName = name;

    Text* count = Ui::Label(card, "ImagesCount", "0/0", Theme::CaptionSize, Theme::Accent,
                            TextAnchor::MiddleRight);
    count->bold = true;
    count->wrap = false;
    Ui::Anchor(Ui::Rt(count->gameObject()), {1, 0}, {1, 0}, {1, 0}, {-kSideText, kNameBottom},
               {130, kNameHeight});
    manager.ImagesCount = count;

    RectTransform* track = Ui::Object(card, "Track");
    // Anchored to both sides of the card, the track takes its width from the card: a size of -52
    // leaves 26 free at each end, in line with the texts.
    Ui::Anchor(track, {0, 0}, {1, 0}, {0.5f, 0}, {0, kGaugeBottom},
               {-2 * kSideText, kGaugeThickness});
    auto* line = track->gameObject()->AddComponent<RoundedPanel>();
    line->color = S::GaugeTrack;
    line->radius = kGaugeThickness / 2;
    line->raycastTarget = false;
    RectTransform* filled = Ui::Object(track->gameObject(), "Progress");
    // The fill covers the whole track, and only fillAmount decides how much of it shows. Progress
    // therefore changes that one value from 0 to 1, never the rectangle.
    Ui::Stretch(filled);
    auto* fill = filled->gameObject()->AddComponent<RoundedPanel>();
    fill->color = Theme::Accent;
    fill->radius = kGaugeThickness / 2;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    manager.ProgressFill = fill;
}

}  // namespace

GameObject* CategoryTiles::BuildGrid(GameObject* page, GameManager& manager) {
    GameObject* grid =
        TileGrid::Build(page, "CategoriesContainer", S::CategoryTile, S::CategoryColumns);
    manager.CategoriesContainer = grid;
    return grid;
}

GameObject* CategoryTiles::BuildTemplate(GameObject* holder, GameManager& manager) {
    RoundedPanel* card =
        Ui::Card(holder, "CategoryButton", S::CategoryTile, Theme::Card, S::TileRadius);
    card->shadowAlpha = Theme::CardShadowAlpha;
    GameObject* c = card->gameObject();
    // Clips whatever the children draw to the card's rectangle.
    c->AddComponent<RectMask>();
    auto* tile = c->AddComponent<CategoryManager>();
    BuildPicture(c, *tile);
    BuildFooter(c, *tile);
    auto* button = c->AddComponent<Button>();
    // The listener holds a Ref and not a raw pointer, so a tap that comes after the component is
    // gone does nothing.
    Ref<CategoryManager> self(tile);
    button->onClick.AddListener([self] {
        if (CategoryManager* t = self.Get()) t->btnSelectCategory();
    });
    manager.CategoryButtonPrefab = c;
    return c;
}

}  // namespace tv
