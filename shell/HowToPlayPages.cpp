/*
 * Drives the pager from the two buttons and redraws the dots, previous control and next label from
 * the pager's current page. No page number is kept here, so nothing can fall out of step after a
 * swipe.
 */
#include "shell/HowToPlayPages.h"

#include "common/Messages.h"
#include "common/SoundFX.h"
#include "engine/ui/Image.h"
#include "engine/ui/PagedScrollView.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

namespace tv {

bool HowToPlayPages::OnLastPage() const {
    const PagedScrollView* p = pager.Get();
    // With four pages, index 3 meets 3 >= 3. A missing pager counts as the last page, which keeps
    // btnNext from dereferencing it below.
    return !p || p->CurrentPage() >= p->PageCount() - 1;
}

void HowToPlayPages::btnNext() {
    if (OnLastPage()) {
        // The last page's control ends the tour the way the close control does.
        GameManager::Call(&GameManager::btnHelp);
        return;
    }
    // Not played when closing, as btnHelp clicks itself.
    SoundFX::Click();
    pager->GoToPage(pager->CurrentPage() + 1);
}

void HowToPlayPages::btnPrevious() {
    PagedScrollView* p = pager.Get();
    if (!p || p->CurrentPage() == 0) return;
    SoundFX::Click();
    p->GoToPage(p->CurrentPage() - 1);
}

void HowToPlayPages::Refresh() {
    const PagedScrollView* p = pager.Get();
    const int page = p ? p->CurrentPage() : 0;
    for (size_t i = 0; i < dots.size(); ++i)
        if (Image* dot = dots[i].Get()) dot->color = int(i) == page ? dotOn : dotOff;
    SetShown(PreviousButton, page > 0);
    if (Text* label = NextLabel.Get())
        label->text = Messages::Translate(OnLastPage() ? lastText : nextText);
}

}  // namespace tv
