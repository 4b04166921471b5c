#pragma once
// A Material icon by name ("home", "settings", "palette"), drawn from the icon font in the
// graphic's colour, centred in the rectangle. `size` is the icon's height in canvas units; 0
// fits it to the smaller side of the rectangle.
#include <string>

#include "engine/ui/Graphic.h"

namespace tv {

class Icon : public ComponentT<Icon, Graphic> {
public:
    std::string name;
    float size = 0;

    void Paint(UiPainter& painter) override;

protected:
    void StampFields(DrawStamp& stamp) const override;

public:
    Vec2 PreferredSize() const override;
    // False for a name the icon table does not know (such an icon draws nothing).
    bool IsKnown() const;
};

}  // namespace tv
