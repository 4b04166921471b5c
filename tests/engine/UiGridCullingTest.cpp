// A long grid below a mask is laid out and drawn by its rows near the mask, not entry by entry.
// What the player sees must not tell the difference: two lists side by side, one on a grid and
// one on a grid that makes the layout pass and the renderer walk every entry (as any group
// without regular rows does), go through the same scrolls and changes, and after each every
// entry has the same place, the same culled state and is painted or not alike.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Ui.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/TestApp.h"

namespace tv {
namespace {

// Remembers the frame in which the renderer last asked it to paint.
class PaintMark : public ComponentT<PaintMark, Graphic> {
public:
    void Paint(UiPainter&) override { painted = Time::FrameCount(); }
    unsigned painted = 0;
};

// A grid that cannot tell its entries from its rows: every pass and draw walks them all.
class WalkedGrid : public ComponentT<WalkedGrid, GridLayoutGroup> {
public:
    Span ChildrenNear(const Rect&) const override { return {0, children_.size()}; }
    bool PlacedAll(int) const override { return true; }
};

struct List {
    ScrollRect* scroll = nullptr;
    RectTransform* view = nullptr;
    GameObject* content = nullptr;
    std::vector<GameObject*> entries;

    template <class Grid>
    void Build(GameObject* root, const char* name, float x, int count) {
        Ui::ScrollParts parts = Ui::ScrollView(root, name, false, true);
        view = Ui::Rt(parts.object);
        Ui::Pin(view, TextAnchor::MiddleCenter, {x, 0}, {500, 700});
        content = parts.content->gameObject();
        content->RemoveComponent(content->GetComponent<VerticalLayoutGroup>());
        auto* grid = content->AddComponent<Grid>();
        grid->cellSize = {150, 150};
        grid->spacing = {10, 10};
        grid->padding = {10, 10, 10, 10};
        scroll = parts.scroll;
        for (int i = 0; i < count; ++i) Add();
    }
    void Add() {
        GameObject* entry =
            Ui::Object(content, "Entry" + std::to_string(entries.size()), {150, 150})->gameObject();
        RectTransform* inside = Ui::Object(entry, "Inside");
        Ui::Stretch(inside);
        inside->gameObject()->AddComponent<PaintMark>();
        entries.push_back(entry);
    }
};

// One entry as the player's screen and the layout have it.
struct Seen {
    Rect rect;  // relative to the list's viewport, screen pixels
    bool culled, hidden, painted;
};

Seen SeenOf(const List& list, std::size_t i) {
    const GameObject* entry = list.entries[i];
    const Rect view = list.view->ScreenRect();
    Rect r = entry->GetComponent<RectTransform>()->ScreenRect();
    r.x -= view.x;
    r.y -= view.y;
    const GameObject* inside = entry->GetChild(0);
    return {r, entry->GetComponent<RectTransform>()->layoutCulled, inside->HiddenByCulling(),
            inside->GetComponent<PaintMark>()->painted == Time::FrameCount()};
}

TEST(UiGridCulling, RowsNearTheMaskShowExactlyWhatAWalkOfEveryEntryShows) {
    test::TestApp app;
    List rows, walked;
    app.Build([&](World& w) {
        GameObject* root = Ui::Canvas(w, "Canvas")->gameObject();
        rows.Build<GridLayoutGroup>(root, "Rows", -260, 300);
        walked.Build<WalkedGrid>(root, "Walked", 260, 300);
    });
    app.Wait(0.5f);

    struct Step {
        const char* what;
        std::function<void(List&)> change;
    };
    const std::vector<Step> steps = {
        {"at the top", [](List&) {}},
        {"a little down", [](List& l) { l.scroll->SetVerticalNormalizedPosition(0.9f); }},
        {"a jump to the middle", [](List& l) { l.scroll->SetVerticalNormalizedPosition(0.5f); }},
        {"a jump to the end", [](List& l) { l.scroll->SetVerticalNormalizedPosition(0); }},
        {"an entry above the view switched off", [](List& l) { l.entries[250]->SetActive(false); }},
        {"and on again", [](List& l) { l.entries[250]->SetActive(true); }},
        {"entries added at the end",
         [](List& l) {
             for (int i = 0; i < 7; ++i) l.Add();
         }},
        {"a narrower list has fewer columns", [](List& l) { l.view->sizeDelta.x = 340; }},
        {"back to the top", [](List& l) { l.scroll->SetVerticalNormalizedPosition(1); }},
        {"an entry from far down moved to the front",
         [](List& l) { l.entries[200]->SetAsFirstSibling(); }},
        {"a first entry removed",
         [](List& l) {
             l.entries.front()->GetWorld().DestroyImmediate(l.entries.front());
             l.entries.erase(l.entries.begin());
         }},
        {"a fling down",
         [](List& l) {
             l.scroll->velocity = {0, 4000};
         }},
    };
    for (const Step& step : steps) {
        step.change(rows);
        step.change(walked);
        app.Frames(3);
        ASSERT_EQ(rows.entries.size(), walked.entries.size());
        int painted = 0;
        for (std::size_t i = 0; i < rows.entries.size(); ++i) {
            const Seen a = SeenOf(rows, i), b = SeenOf(walked, i);
            EXPECT_EQ(a.rect, b.rect) << step.what << ": entry " << i;
            EXPECT_EQ(a.culled, b.culled) << step.what << ": entry " << i;
            EXPECT_EQ(a.hidden, b.hidden) << step.what << ": entry " << i;
            EXPECT_EQ(a.painted, b.painted) << step.what << ": entry " << i;
            painted += a.painted;
        }
        // The lists show something and hide most of it, or the comparison proves little.
        EXPECT_GT(painted, 0) << step.what;
        EXPECT_LT(painted, int(rows.entries.size()) / 3) << step.what;
    }
}

}  // namespace
}  // namespace tv
