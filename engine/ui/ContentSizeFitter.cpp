#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/DrawStamp.h"
#include "engine/core/Redraw.h"

namespace tv {

void ContentSizeFitter::OnAttach() {
    Redraw::Watch(this);
}

void ContentSizeFitter::OnDetach() {
    Redraw::Unwatch(this);
}

std::uint64_t ContentSizeFitter::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(horizontalFit).Add(verticalFit);
    return stamp.Value();
}

}  // namespace tv
