#include "engine/ui/LayoutElement.h"

#include "engine/core/DrawStamp.h"
#include "engine/core/Redraw.h"

namespace tv {

void LayoutElement::OnAttach() {
    Redraw::Watch(this);
}

void LayoutElement::OnDetach() {
    Redraw::Unwatch(this);
}

std::uint64_t LayoutElement::DrawStampValue() const {
    DrawStamp stamp;
    stamp.Add(ignoreLayout).Add(preferredWidth).Add(preferredHeight);
    stamp.Add(flexibleWidth).Add(flexibleHeight);
    return stamp.Value();
}

}  // namespace tv
