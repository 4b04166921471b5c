#pragma once
// Children in a column, top to bottom.
#include "engine/ui/LinearLayoutGroup.h"

namespace tv {

class VerticalLayoutGroup : public ComponentT<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : ComponentT(true) {}
};

}  // namespace tv
