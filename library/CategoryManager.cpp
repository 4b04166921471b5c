/*
 * Shows a tile's counters as a label and a gauge, and passes a tap to the category pages under the
 * name its label carries.
 */
#include "library/CategoryManager.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/CategoryPages.h"

namespace tv {

void CategoryManager::btnSelectCategory() {
    if (CategoryPages* pages = CategoryPages::Current()) pages->ShowCategoryLevels(Name());
}

void CategoryManager::ShowCount() {
    if (Text* count = ImagesCount.Get())
        count->text = std::to_string(CompleteImages) + "/" + std::to_string(TotalImages);
    // The float casts keep the fraction: 3 of 12 fills 0.25. A category without levels shows an
    // empty gauge instead of dividing by zero.
    if (Image* fill = ProgressFill.Get())
        fill->fillAmount = TotalImages > 0
                               ? std::clamp(float(CompleteImages) / float(TotalImages), 0.0f, 1.0f)
                               : 0.0f;
}

std::string CategoryManager::Name() const {
    const Text* label = CateroryName.Get();
    return label ? label->text : std::string();
}

}  // namespace tv
