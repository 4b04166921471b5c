#pragma once
// A component that sizes and places the children of its object during the layout pass: the
// pass calls SetLayoutHorizontal on every controller of a tree top-down, then
// SetLayoutVertical, so heights may depend on widths (wrapped text) but not the other way.
namespace tv {

class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace tv
