/*
 * Destroys the child objects of level buttons far from the visible part of a long list and copies
 * them from a template again as they come near. Update measures the list each frame and stops
 * early when neither its top nor its count has changed; otherwise WalkNear does the work, and
 * WalkAll takes over when it declines. Both keep whole_, the buttons that have parts, which can be
 * relied on only while wholeKnown_ is true. Parts made through Unshelve or UnshelveAll clear that
 * flag, so the next walk visits every child and rebuilds the list.
 */
#include "library/TileShelf.h"

#include <algorithm>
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
    // Null while there is no current menu; MakeParts then leaves the button shelved, to be tried
    // by a later walk.
    const MenuTabs* tabs = MenuTabs::Current();
    return tabs ? tabs->ServerLevelPrefab.Get() : nullptr;
}

bool IsLevelButton(const GameObject* o) {
    return o->GetComponent<OpenLevel>() != nullptr;
}

}  // namespace

bool TileShelf::Shelved(const GameObject* button) {
    const auto* look = button ? button->GetComponent<TileLook>() : nullptr;
    return look && look->dry;
}

void TileShelf::Shelve(GameObject* button) {
    if (!button || Shelved(button) || button->ChildCount() == 0) return;
    auto* look = button->GetComponent<TileLook>();
    if (!look) look = button->AddComponent<TileLook>();
    // Capture has to run while the parts exist, and it copies the sprite into the record even when
    // leased, so the picture is cleared after it. An unleased picture stays, since the record may
    // be its only source.
    const bool leased = look->leased;
    look->Capture(button);
    if (leased) {
        // The picture can be made again from its source: it goes with the parts.
        look->DropLease();
        look->picture = {};
    }
    look->dry = true;
    // A copy of the child list, because destroying a part changes the list being walked.
    const std::vector<GameObject*> parts(button->Children().begin(), button->Children().end());
    World& world = button->GetWorld();
    for (GameObject* part : parts) world.DestroyImmediate(part);
    // A level without a picturePath keeps its bitmap, as there is no path to read it from again.
    if (auto* level = button->GetComponent<OpenLevel>(); level && !level->picturePath.empty())
        level->tex = Bitmap();  // read again when the level opens or the tile comes back
}

void TileShelf::Unshelve(GameObject* button) {
    MakeParts(button);
    // Made by another rule: the shelf's list of whole buttons no longer has them all.
    GameObject* list = button ? button->Parent() : nullptr;
    if (auto* shelf = list ? list->GetComponent<TileShelf>() : nullptr) shelf->wholeKnown_ = false;
}

void TileShelf::MakeParts(GameObject* button) {
    auto* look = button ? button->GetComponent<TileLook>() : nullptr;
    GameObject* source = PartsSource();
    if (!look || !look->dry || !source) return;
    World& world = button->GetWorld();
    // Copied in the template's order, since the record takes the button's first child for its
    // picture.
    for (GameObject* part : source->Children()) world.Instantiate(part, button);
    look->dry = false;
    if (look->source != TileLook::Source::Given) {
        // Taken before Apply, which puts look->picture on the new image.
        look->picture = PictureLeases::Take(*look, button->GetComponent<OpenLevel>());
        look->leased = true;
    }
    look->Apply(button);
    LevelButtonView::FitTitle(button);  // the title's width follows the badge that shows
}

void TileShelf::UnshelveAll() {
    for (GameObject* b : gameObject()->Children())
        if (Shelved(b)) MakeParts(b);
    wholeKnown_ = false;
}

void TileShelf::Update() {
    GameObject* list = gameObject();
    const std::size_t count = list->ChildCount();
    // A list of exactly the limit is still kept whole: with 1000, shelving starts at 1001 buttons.
    // Shelved buttons are looked for only when the count changes, so a short list at rest costs no
    // walk.
    if (count <= std::size_t(wholeListLimit)) {
        if (count != lastCount_) UnshelveAll();
        lastCount_ = count;
        return;
    }
    auto* rt = list->GetComponent<RectTransform>();
    auto* grid = list->GetComponent<GridLayoutGroup>();
    auto* scroll = list->GetComponentInParent<ScrollRect>();
    RectTransform* view = scroll ? scroll->viewport.Get() : nullptr;
    // Leaves before lastTop_ and lastCount_ are stored, so the next frame tries again. At least
    // one column is needed for the row divisions.
    if (!rt || !grid || !view || grid->constraintCount < 1) return;
    const auto corners = rt->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    const float top = corners[1].y;
    if (top == lastTop_ && count == lastCount_) return;
    lastTop_ = top;
    lastCount_ = count;

    const auto v = view->GetWorldCorners();
    const float screen = v[1].y - v[0].y;
    // Step, cell and padding are in the list's own units, and RowTop scales them to the world:
    // with top 1000, padding 20, step 310 and scale 0.5, row 2 starts at 1000 - (20 + 620) * 0.5 =
    // 680.
    const Rows rows{top,
                    list->LossyScale().y,
                    grid->cellSize.y + grid->spacing.y,
                    grid->cellSize.y,
                    float(grid->padding.top),
                    grid->constraintCount};
    // With the view from 0 to 1000, near is -1000 to 2000 and far is -2000 to 3000; a button
    // between the two stays as it is.
    const float nearLow = v[0].y - screen, nearHigh = v[1].y + screen;
    const float farLow = v[0].y - 2 * screen, farHigh = v[1].y + 2 * screen;
    if (!WalkNear(rows, nearLow, nearHigh, farLow, farHigh))
        WalkAll(rows, nearLow, nearHigh, farLow, farHigh);
}

void TileShelf::WalkAll(const Rows& rows, float nearLow, float nearHigh, float farLow,
                        float farHigh) {
    whole_.clear();
    std::size_t index = 0;
    for (GameObject* b : gameObject()->Children()) {
        if (!b->ActiveSelf()) continue;
        // Counted before the level button test, because any active child takes a cell: with 3
        // columns, index 7 lies in row 2. Inactive children take none.
        const std::size_t i = index++;
        if (!IsLevelButton(b)) continue;
        const float rowTop = rows.RowTop(i / std::size_t(rows.columns));
        const float rowBottom = rowTop - rows.cell * rows.scale;
        const bool shelved = Shelved(b);
        if (shelved && rowBottom < nearHigh && rowTop > nearLow)
            MakeParts(b);
        else if (!shelved && (rowTop < farLow || rowBottom > farHigh))
            Shelve(b);
        // Asked again instead of using `shelved`, as either call above may have changed the button
        // or left it alone.
        if (!Shelved(b)) whole_.push_back({i, b});
    }
    wholeKnown_ = true;
}

bool TileShelf::WalkNear(const Rows& rows, float nearLow, float nearHigh, float farLow,
                         float farHigh) {
    const auto* grid = gameObject()->GetComponent<GridLayoutGroup>();
    const std::vector<RectTransform*>* placed = grid->PlacedChildren();
    // Declines before anything is changed, so WalkAll starts from an untouched list. Step and
    // scale are divisors below.
    if (!wholeKnown_ || !placed || rows.step <= 0 || rows.scale <= 0) return false;
    const std::vector<RectTransform*>& entries = *placed;
    const std::size_t columns = std::size_t(rows.columns);
    // Each whole button is still where the list had it, or the list has changed.
    for (const Whole& w : whole_)
        if (w.index >= entries.size() || entries[w.index]->gameObject() != w.button) return false;
    std::vector<Whole> kept;
    kept.reserve(whole_.size());
    for (const Whole& w : whole_) {
        const float rowTop = rows.RowTop(w.index / columns);
        const float rowBottom = rowTop - rows.cell * rows.scale;
        if (rowTop < farLow || rowBottom > farHigh)
            Shelve(w.button);
        else if (!Shelved(w.button))
            kept.push_back(w);
    }
    // The rows that can be near, from the list's top (one more each way against rounding);
    // each is then held to the same test as in the walk of all buttons.
    const double first =
        std::floor(((rows.top - nearHigh) / rows.scale - rows.padTop - rows.cell) / rows.step);
    // With top 5000, scale 1, no padding, cell 300, step 310 and near -1000 to 2000, first is 8
    // and last is 19; rows 8 to 20 are visited, which in 3 columns are entries 24 to 62.
    const double last = std::floor(((rows.top - nearLow) / rows.scale - rows.padTop) / rows.step);
    // Rounded up so a part-filled row counts: 10 entries in 3 columns make 4 rows.
    const double rowCount = double((entries.size() + columns - 1) / columns);
    // Clamped while still a double, since a negative row cannot be converted to an unsigned index.
    const std::size_t from = std::size_t(std::clamp(first, 0.0, rowCount)) * columns;
    const std::size_t to =
        std::min(entries.size(), std::size_t(std::clamp(last + 2, 0.0, rowCount)) * columns);
    for (std::size_t i = from; i < to; ++i) {
        GameObject* b = entries[i]->gameObject();
        // Buttons that already have parts were dealt with in the loop over whole_, so none enters
        // `kept` twice.
        if (!IsLevelButton(b) || !Shelved(b)) continue;
        const float rowTop = rows.RowTop(i / columns);
        const float rowBottom = rowTop - rows.cell * rows.scale;
        if (rowBottom < nearHigh && rowTop > nearLow) {
            MakeParts(b);
            kept.push_back({i, b});
        }
    }
    // New buttons were added after the ones kept, so row order is restored here.
    std::sort(kept.begin(), kept.end(),
              [](const Whole& a, const Whole& b) { return a.index < b.index; });
    whole_ = std::move(kept);
    return true;
}

}  // namespace tv
