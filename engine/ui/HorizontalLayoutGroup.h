#pragma once
// Children in a row, left to right.
#include "engine/ui/LinearLayoutGroup.h"

namespace tv {

class HorizontalLayoutGroup : public ComponentT<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : ComponentT(false) {}
};

}  // namespace tv
