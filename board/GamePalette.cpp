// Game: the palette strip: the selected entry, the finished ones, and the strip's glides.
#include "board/Game.h"

#include "board/ColorSwatch.h"
#include "board/Pixel.h"
#include "board/PlayState.h"
#include "common/ScreenFader.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "platform/Prefs.h"

namespace tv {

// --- palette

ColorSwatch* Game::FirstUnfinishedSwatch() const {
    GameObject* holder = ColorButtonsHolder.Get();
    if (!holder) return nullptr;
    for (GameObject* child : holder->Children())
        if (auto* s = child->GetComponent<ColorSwatch>(); s && !s->Completed) return s;
    return nullptr;
}

ScrollRect* Game::StripScroller() const {
    const PlayState* play = PlayState::Current();
    GameObject* strip = play ? play->ColorsData.Get() : nullptr;
    return strip ? strip->GetComponentInChildren<ScrollRect>(true) : nullptr;
}

void Game::SelectColorSwatch(ColorSwatch* swatch) {
    if (ColorSwatch* old = SelectedColorSwatch.Get()) {
        auto group = PixelGroups.find(old->ID());
        // A finished entry's cells are all filled, and a filled cell ignores the call: a magic
        // fill that finishes a number of thousands of cells does not walk them twice.
        if (group != PixelGroups.end() && !old->Completed)
            for (const Ref<Pixel>& p : group->second)
                if (Pixel* cell = p.Get()) cell->SetSelected(false);
        old->SetSelected(false);
    }
    SelectedColorSwatch = swatch;
    if (!swatch) return;
    swatch->SetSelected(true);
    auto group = PixelGroups.find(swatch->ID());
    if (group != PixelGroups.end())
        for (const Ref<Pixel>& p : group->second)
            if (Pixel* cell = p.Get()) cell->SetSelected(true);
    if (ScrollRect* scroller = StripScroller())
        StartCoroutine(LerpToChild(scroller, swatch->gameObject()));
}

bool Game::CheckIfSelectedComplete() const {
    ColorSwatch* sel = SelectedColorSwatch.Get();
    if (!sel) return true;
    auto group = PixelGroups.find(sel->ID());
    if (group == PixelGroups.end()) return true;
    for (const Ref<Pixel>& p : group->second)
        if (Pixel* cell = p.Get(); cell && !cell->IsFilledIn()) return false;
    return true;
}

ColorSwatch* Game::SwatchOfNumber(int n) const {
    return n > 0 && size_t(n) < swatchOf_.size() ? swatchOf_[size_t(n)].Get() : nullptr;
}

void Game::checkSwatches() {
    GameObject* holder = ColorButtonsHolder.Get();
    for (int k = 1; k <= allSwatchID; ++k) {
        GameObject* entryObj = holder ? holder->GetChild(size_t(k - 1)) : nullptr;
        ColorSwatch* entry = entryObj ? entryObj->GetComponent<ColorSwatch>() : nullptr;
        if (!entry) continue;
        std::vector<Ref<Pixel>>& group = PixelGroups[k];
        // The first unfilled cell settles it: a new board's check reads one face per number,
        // not every cell's.
        bool allFilled = true;
        for (const Ref<Pixel>& p : group)
            if (Pixel* cell = p.Get(); cell && !cell->IsFilledIn()) {
                allFilled = false;
                break;
            }
        if (allFilled) entry->SetCompleted();
        entry->PixelsCount = int(group.size());
        if (swatchOf_.size() <= size_t(k)) swatchOf_.resize(size_t(k) + 1);
        swatchOf_[size_t(k)] = entry;
        // What each cell's first frame read of its key counts; no key is read again.
        for (const Ref<Pixel>& p : group)
            if (Pixel* cell = p.Get()) cell->checkFilledPixelsCount();
    }
    if (ScreenFader* fader = ScreenFader::Current()) fader->HideFade();
}

void Game::ScrollStripToStart() {
    ++stripScroll_;  // a glide still on its way gives up
    ScrollRect* sr = StripScroller();
    RectTransform* content = sr ? sr->content.Get() : nullptr;
    if (!content) return;
    sr->StopMovement();
    content->anchoredPosition = {0, content->anchoredPosition.y};
}

Task Game::LerpToChild(Ref<ScrollRect> scroller, ObjRef target) {
    // Only the latest glide moves the strip: a later one, or a jump to the start, takes over.
    const unsigned glide = ++stripScroll_;
    ScrollRect* sr = scroller.Get();
    GameObject* tgt = target.Get();
    RectTransform* content = sr ? sr->content.Get() : nullptr;
    if (!sr || !tgt || !content) co_return;
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    GameObject* view = sr->gameObject();
    const float c = view->InverseTransformPoint(content->gameObject()->Position().xy()).x;
    const float t = view->InverseTransformPoint(tgt->Position().xy()).x;
    const Vec2 goal{c - t + kScrollLead, 0};
    // Entries never change size, so within one frame a second refresh would lay everything out
    // the same way again; a palette check that finishes many entries would pay for each.
    if (Time::FrameCount() != layoutFrame_) {
        layoutFrame_ = Time::FrameCount();
        Canvas::ForceUpdateCanvases();
    }
    float elapsed = 0;
    if (screen.Contains(tgt->Position().xy())) co_return;
    Ref<RectTransform> contentRef = content;
    while (elapsed < kScrollSeconds) {
        RectTransform* rt = contentRef.Get();
        if (!rt || glide != stripScroll_) co_return;
        const Vec2 cur = rt->anchoredPosition;
        rt->anchoredPosition = cur + (goal - cur) * Clamp01(elapsed);
        elapsed += Time::DeltaTime();
        if (Vec2::Distance(rt->anchoredPosition, goal) < 0.1f) break;
        co_await NextFrame();
    }
    if (RectTransform* rt = contentRef.Get(); rt && glide == stripScroll_)
        rt->anchoredPosition = goal;
}

}  // namespace tv
