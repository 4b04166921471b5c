#include "library/TileShelf.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "library/LevelButtonView.h"
#include "library/MenuTabs.h"
#include "library/OpenLevel.h"
#include "library/PictureLeases.h"
#include "library/TileLook.h"

namespace tv {

int TileShelf::wholeListLimit = 1000;

namespace {

// The level button template's parts, the same on every level button.
GameObject* PartsSource() {
    const MenuTabs* tabs = MenuTabs::Current();
    return tabs ? tabs->ServerLevelPrefab.Get() : nullptr;
}

bool IsLevelButton(const GameObject* o) {
    return o->GetComponent<OpenLevel>() != nullptr;
}

struct Span {
    float low, high;  // world y
};

}  // namespace

bool TileShelf::Shelved(const GameObject* button) {
    const auto* look = button ? button->GetComponent<TileLook>() : nullptr;
    return look && look->dry;
}

void TileShelf::Shelve(GameObject* button) {
    if (!button || Shelved(button) || button->ChildCount() == 0) return;
    auto* look = button->GetComponent<TileLook>();
    if (!look) look = button->AddComponent<TileLook>();
    const bool leased = look->leased;
    look->Capture(button);
    if (leased) {
        // The picture can be made again from its source: it goes with the parts.
        look->DropLease();
        look->picture = {};
    }
    look->dry = true;
    const std::vector<GameObject*> parts(button->Children().begin(), button->Children().end());
    World& world = button->GetWorld();
    for (GameObject* part : parts) world.DestroyImmediate(part);
    if (auto* level = button->GetComponent<OpenLevel>(); level && !level->picturePath.empty())
        level->tex = Bitmap();  // read again when the level opens or the tile comes back
}

void TileShelf::Unshelve(GameObject* button) {
    auto* look = button ? button->GetComponent<TileLook>() : nullptr;
    GameObject* source = PartsSource();
    if (!look || !look->dry || !source) return;
    World& world = button->GetWorld();
    for (GameObject* part : source->Children()) world.Instantiate(part, button);
    look->dry = false;
    if (look->source != TileLook::Source::Given) {
        look->picture = PictureLeases::Take(*look, button->GetComponent<OpenLevel>());
        look->leased = true;
    }
    look->Apply(button);
    LevelButtonView::FitTitle(button);  // the title's width follows the badge that shows
}

void TileShelf::UnshelveAll() {
    for (GameObject* b : gameObject()->Children())
        if (Shelved(b)) Unshelve(b);
}

void TileShelf::Update() {
    GameObject* list = gameObject();
    const auto children = list->Children();
    if (children.size() <= std::size_t(wholeListLimit)) {
        if (children.size() != lastCount_) UnshelveAll();
        lastCount_ = children.size();
        return;
    }
    auto* rt = list->GetComponent<RectTransform>();
    auto* grid = list->GetComponent<GridLayoutGroup>();
    auto* scroll = list->GetComponentInParent<ScrollRect>();
    RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
    if (!rt || !grid || !view || grid->constraintCount < 1) return;
    const auto corners = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const float top = corners[1].y;
    if (top == lastTop_ && children.size() == lastCount_) return;
    lastTop_ = top;
    lastCount_ = children.size();

    const auto v = view->GetWorldCorners();
    const float scale = list->LossyScale().y;
    const float screen = v[1].y - v[0].y;
    const Span near{v[0].y - screen, v[1].y + screen};
    const Span far{v[0].y - 2 * screen, v[1].y + 2 * screen};
    const float rowStep = grid->cellSize.y + grid->spacing.y;
    int index = 0;
    for (GameObject* b : children) {
        if (!b->ActiveSelf()) continue;
        const int row = index++ / grid->constraintCount;
        if (!IsLevelButton(b)) continue;
        const float rowTop = top - (grid->padding.top + float(row) * rowStep) * scale;
        const float rowBottom = rowTop - grid->cellSize.y * scale;
        const bool shelved = Shelved(b);
        if (shelved && rowBottom < near.high && rowTop > near.low)
            Unshelve(b);
        else if (!shelved && (rowTop < far.low || rowBottom > far.high))
            Shelve(b);
    }
}

}  // namespace tv
