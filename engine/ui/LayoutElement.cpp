/*
 * Folds the layout fields into one stamp value, so a direct write to them shows.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/DrawStamp.h"

namespace tv {

std::uint64_t LayoutElement::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(ignoreLayout).Add(preferredWidth).Add(preferredHeight);
    stamp.Add(flexibleWidth).Add(flexibleHeight);
    return stamp.Value();
}

}  // namespace tv
