#pragma once
// A category tile on the categories page, named after its category: the category's name, the
// picture of the first level registered in it, and how many of its levels are completed out
// of how many ("2/15"), with a gauge of the same share. The counters live only in memory: the
// level buttons count themselves in when the menu is built (OpenLevel::InitData), and a first
// completion adds one (GameManager's level completion).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Image;
class Text;

class CategoryManager : public BehaviourT<CategoryManager> {
public:
    Ref<Text> CateroryName;  // the category name; a tap opens the page of that name
    Ref<Text> ImagesCount;   // CompleteImages "/" TotalImages
    Ref<Image> CategoryImage;
    Ref<Image> ProgressFill;  // optional: filled by CompleteImages / TotalImages
    int TotalImages = 0;
    int CompleteImages = 0;

    // A tap on the tile: shows (or, the second time, hides) the category's page.
    void btnSelectCategory();
    // The counter label and the gauge show the counters.
    void ShowCount();
    std::string Name() const;

    void Awake() override { SetReceivesUpdate(false); }
};

}  // namespace tv
