/*
 * Folds both fit modes into the stamp that represents this component's watched fields.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/DrawStamp.h"

namespace tv {

std::uint64_t ContentSizeFitter::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(horizontalFit).Add(verticalFit);
    return stamp.Value();
}

}  // namespace tv
