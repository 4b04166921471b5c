/*
 * Counts down game time and, once it runs out, turns the pager one page on and refills the
 * countdown.
 */
#include "common/SliderAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PagedScrollView.h"

namespace tv {

void SliderAnimation::Start() {
    tmpChangeTime = changeTime;
    slideID = 0;
}

void SliderAnimation::Update() {
    PagedScrollView* pager = gameObject()->GetComponent<PagedScrollView>();
    if (_stopSlide || !pager || pager->PageCount() < 2) return;
    tmpChangeTime -= Time::DeltaTime();
    if (tmpChangeTime > 0) return;
    // Testing against the present page count also covers a shrunken pager: 5 with three pages left
    // goes to 0.
    slideID = slideID < pager->PageCount() - 1 ? slideID + 1 : 0;
    pager->GoToPage(slideID);
    tmpChangeTime = changeTime;
}

}  // namespace tv
