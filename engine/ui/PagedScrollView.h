#pragma once
// Pages side by side in a ScrollRect on the same object: every active child of the content is
// a page the size of the viewport, laid out in a row (or a column for a vertical-only scroll
// view). A swipe snaps to the next or previous page (a quick flick or a drag past a fifth of a
// page), a shorter drag springs back. GoToPage glides there in pageGlideTime with an ease-out;
// JumpToPage goes at once. onPageChanged fires when CurrentPage changes.
#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace tv {

class ScrollRect;

class PagedScrollView : public BehaviourT<PagedScrollView>,
                        public PointerHandler,
                        public LayoutController {
public:
    float pageGlideTime = 0.3f;
    float flickSpeed = 800;     // canvas units per second that turn a page by themselves
    float dragFraction = 0.2f;  // of a page width: a longer drag turns the page
    UiEvent<int> onPageChanged;

    int PageCount() const;
    int CurrentPage() const { return currentPage_; }
    void GoToPage(int index);
    void JumpToPage(int index);
    bool IsGliding() const { return gliding_; }

    bool TakesDrag() const override;
    void OnBeginDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
    void Update() override;

private:
    ScrollRect* Scroll() const;
    bool Horizontal() const;
    float PageStep() const;
    // How far the content has moved toward later pages (canvas units), and setting it.
    float Progress() const;
    void SetProgress(float progress);
    int NearestPage() const;
    void SetCurrent(int index);
    int Clamp(int index) const;

    int currentPage_ = 0;
    bool gliding_ = false;
    float glideFrom_ = 0, glideTo_ = 0, glideTime_ = 0;
    float dragStartPosition_ = 0;
    double dragStartTime_ = 0;
};

}  // namespace tv
