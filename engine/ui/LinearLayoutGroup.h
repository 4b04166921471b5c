#pragma once
// Children in a row or a column with spacing between them. With childControlWidth/Height the
// group sets the children's sizes from their preferred sizes; childForceExpand spreads the
// spare room among them (and, with control, stretches them into it).
#include "engine/ui/LayoutGroup.h"

namespace tv {

class LinearLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    float PreferredWidth() override { return Preferred(0); }
    float PreferredHeight() override { return Preferred(1); }
    void SetLayoutHorizontal() override { Arrange(0); }
    void SetLayoutVertical() override { Arrange(1); }

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
    void StampFields(DrawStamp& stamp) const override;

private:
    float Preferred(int axis);
    void Arrange(int axis);
    // The child's size along an axis as the group sees it, and its share of spare room.
    float ChildSize(RectTransform* child, int axis, bool control) const;
    float ChildFlexible(RectTransform* child, int axis, bool forceExpand) const;
    bool vertical_;
};

}  // namespace tv
