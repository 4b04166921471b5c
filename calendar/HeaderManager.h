#pragma once
// The calendar's title block: `title` holds the weekday, the month and the big day number,
// `title2` the month and year (or the year alone while the months are picked).
//
// The first title carries its day number in a <size=...> tag written for a layout whose body
// text is small; `sizeScale` is how many of this layout's units one unit of that tag is, so
// the number stays as big against the other lines as it was meant to be.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Text;

class HeaderManager : public BehaviourT<HeaderManager> {
public:
    Ref<Text> title, title2;
    float sizeScale = 1;

    void SetTitle(const std::string& texttitle1, const std::string& textTitle2);

    // The titles as last given.
    const std::string& Title1() const { return title1_; }
    const std::string& Title2() const { return title2_; }

    // `text` with every <size=N> tag's N multiplied by `scale`.
    static std::string ScaleSizeTags(const std::string& text, float scale);

private:
    std::string title1_, title2_;
};

}  // namespace tv
