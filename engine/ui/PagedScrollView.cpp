/*
 * Turns a scroll view's content into pages and settles it on one of them. Everything is measured
 * as progress, the distance moved toward later pages, which is read from and written to the
 * content's anchoredPosition. The end of a drag picks a target page, GoToPage sets up the glide
 * and Update carries it out frame by frame. The layout pass sizes the strip and, when nothing is
 * moving it, puts the current page back in view.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Easing.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"

namespace tv {

ScrollRect* PagedScrollView::Scroll() const {
    return gameObject()->GetComponent<ScrollRect>();
}

bool PagedScrollView::TakesDrag() const {
    const ScrollRect* scroll = Scroll();
    return IsActiveAndEnabled() && scroll && scroll->TakesDrag();
}

bool PagedScrollView::Horizontal() const {
    const ScrollRect* scroll = Scroll();
    // Only a vertical-only scroll view pages in a column; both axes, neither, or no scroll view at
    // all count as horizontal.
    return !scroll || scroll->horizontal || !scroll->vertical;
}

int PagedScrollView::PageCount() const {
    const ScrollRect* scroll = Scroll();
    const RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return 0;
    // Counts with the same test as the loop in SetLayoutHorizontal, so page indices and the
    // strip's length match the pages placed.
    int n = 0;
    for (GameObject* child : content->gameObject()->Children())
        if (auto* rt = child->GetComponent<RectTransform>();
            rt && LayoutRebuilder::TakesPartInLayout(rt))
            ++n;
    return n;
}

float PagedScrollView::PageStep() const {
    const ScrollRect* scroll = Scroll();
    if (!scroll) return 0;
    const Rect view = scroll->ViewRect()->GetRect();
    return Horizontal() ? view.w : view.h;
}

float PagedScrollView::Progress() const {
    const RectTransform* content = Scroll() ? Scroll()->content.Get() : nullptr;
    if (!content) return 0;
    // Later pages come into view as the content moves left (negative x) or up (positive y), hence
    // the one minus sign.
    return Horizontal() ? -content->anchoredPosition.x : content->anchoredPosition.y;
}

void PagedScrollView::SetProgress(float progress) {
    RectTransform* content = Scroll() ? Scroll()->content.Get() : nullptr;
    if (!content) return;
    if (Horizontal())
        content->anchoredPosition.x = -progress;
    else
        content->anchoredPosition.y = progress;
    // Moves the object at once instead of at the next layout pass.
    content->ApplyToTransform();
}

int PagedScrollView::Clamp(int index) const {
    // With no pages the upper bound stays 0; std::clamp needs it not to be below the lower one.
    return std::clamp(index, 0, std::max(0, PageCount() - 1));
}

int PagedScrollView::NearestPage() const {
    const float step = PageStep();
    // With pages of 300, a progress of 460 is 1.53 pages and rounds to page 2. A view of no size
    // gives page 0 instead of a division by zero.
    return step > 0 ? Clamp(int(std::lround(Progress() / step))) : 0;
}

void PagedScrollView::SetCurrent(int index) {
    if (index == currentPage_) return;
    // Stored before the event, so a listener that asks CurrentPage gets the new page.
    currentPage_ = index;
    onPageChanged.Invoke(index);
}

void PagedScrollView::GoToPage(int index) {
    index = Clamp(index);
    // The page changes when the glide starts, not when it arrives.
    SetCurrent(index);
    if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
    glideFrom_ = Progress();
    glideTo_ = float(index) * PageStep();
    glideTime_ = 0;
    gliding_ = glideFrom_ != glideTo_;
}

void PagedScrollView::JumpToPage(int index) {
    index = Clamp(index);
    SetCurrent(index);
    gliding_ = false;
    if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
    SetProgress(float(index) * PageStep());
}

void PagedScrollView::OnBeginDrag(const PointerEventData&) {
    // Otherwise Update would keep writing the glide's position during the drag. currentPage_
    // already holds the page the glide was heading for.
    gliding_ = false;
    dragStartPosition_ = Progress();
    dragStartTime_ = Time::RealTime();
}

void PagedScrollView::OnEndDrag(const PointerEventData&) {
    ScrollRect* scroll = Scroll();
    if (!scroll) return;
    // Toward later pages is positive, whichever way the content moves on screen. The speed is
    // the swipe's average: a scroll view's smoothed velocity lags behind a short flick.
    const float dragged = Progress() - dragStartPosition_;
    const double seconds = Time::RealTime() - dragStartTime_;
    const float speed = seconds > 0 ? float(dragged / seconds) : 0.0f;
    int target = NearestPage();
    // A drag that has brought another page nearest goes there without a further step. Otherwise a
    // flick decides first, then distance: with pages of 500, a slow drag of 120 is still nearest
    // to its start but exceeds 100, so it turns the page. GoToPage clamps a step past either end.
    if (target == currentPage_) {
        if (std::fabs(speed) > flickSpeed)
            target += speed > 0 ? 1 : -1;
        else if (std::fabs(dragged) > dragFraction * PageStep())
            target += dragged > 0 ? 1 : -1;
    }
    GoToPage(target);
}

void PagedScrollView::Update() {
    if (!gliding_) return;
    if (ScrollRect* scroll = Scroll()) scroll->StopMovement();
    glideTime_ += Time::UnscaledDeltaTime();
    // A glide time of zero or less finishes on the first update and avoids the division.
    const float t = pageGlideTime > 0 ? glideTime_ / pageGlideTime : 1;
    if (t >= 1) {
        // Writes the exact goal, so no easing or rounding error is left over.
        SetProgress(glideTo_);
        gliding_ = false;
        return;
    }
    SetProgress(glideFrom_ + (glideTo_ - glideFrom_) * Easing::Apply(Ease::OutCubic, t));
}

void PagedScrollView::SetLayoutHorizontal() {
    ScrollRect* scroll = Scroll();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!content) return;
    const Rect view = scroll->ViewRect()->GetRect();
    const bool horizontal = Horizontal();
    const int pages = PageCount();
    // The content is a strip of pages along the paging axis, filling the view across it.
    if (horizontal) {
        content->anchorMin = {0, 0};
        content->anchorMax = {0, 1};
        // The pivot sits on the strip's leading edge, so an anchored position of 0 shows the first
        // page, as Progress assumes.
        content->pivot = {0, 0.5f};
        content->sizeDelta = {view.w * float(pages), 0};
    } else {
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, view.h * float(pages)};
    }
    // Counts only the children laid out, so one that is left out makes no gap.
    int i = 0;
    for (GameObject* child : content->gameObject()->Children()) {
        auto* page = child->GetComponent<RectTransform>();
        if (!page || !LayoutRebuilder::TakesPartInLayout(page)) continue;
        page->pivot = {0.5f, 0.5f};
        if (horizontal) {
            page->anchorMin = {0, 0};
            page->anchorMax = {0, 1};
            page->sizeDelta = {view.w, 0};
            // Pages are placed by their centres: in a view 300 wide, the third page (i = 2) sits
            // at 750.
            page->anchoredPosition = {view.w * (float(i) + 0.5f), 0};
        } else {
            page->anchorMin = {0, 1};
            page->anchorMax = {1, 1};
            page->sizeDelta = {0, view.h};
            page->anchoredPosition = {0, -view.h * (float(i) + 0.5f)};
        }
        ++i;
    }
    // The view changed size (a resize, a first layout): keep showing the current page.
    if (!gliding_ && !(scroll->IsDragging())) {
        const float want = float(currentPage_) * (horizontal ? view.w : view.h);
        // A scroll view still in motion is left alone, and the tolerance ignores rounding
        // differences.
        if (std::fabs(Progress() - want) > 0.01f && scroll->velocity == Vec2{}) SetProgress(want);
    }
}

void PagedScrollView::SetLayoutVertical() {
    SetLayoutHorizontal();
}

}  // namespace tv
