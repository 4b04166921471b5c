#pragma once
// The how-to-play panel's navigation: a dot per page that marks the page on show, a previous
// control that only shows after the first page, and a next control that closes the panel on
// the last page (its label then says so). The pages themselves are a PagedScrollView, so a
// swipe turns them as well; the dots follow whichever moved the page.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class PagedScrollView;
class Image;
class Text;

class HowToPlayPages : public BehaviourT<HowToPlayPages> {
public:
    Ref<PagedScrollView> pager;
    std::vector<Ref<Image>> dots;  // one per page, in page order
    ObjRef PreviousButton;
    Ref<Text> NextLabel;
    Color dotOn, dotOff;
    std::string nextText = "Next", lastText = "Let's paint!";

    void btnNext();
    void btnPrevious();
    // Shows the controls and dots for the page on show; also every frame, as a swipe moves it.
    void Refresh();

    void Update() override { Refresh(); }

private:
    bool OnLastPage() const;
};

}  // namespace tv
