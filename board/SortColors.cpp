/*
 * Converts each child's background colour to hue, saturation and value, sorts on those three and
 * writes each child's rank into its name.
 */
#include "board/SortColors.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"

namespace tv {

void SortColors::RgbToHsv(Color c, float& h, float& s, float& v) {
    float mx = std::max({c.r, c.g, c.b});
    float mn = std::min({c.r, c.g, c.b});
    float d = mx - mn;
    v = mx;
    s = mx > 0 ? d / mx : 0;
    if (d <= 0) {
        h = 0;
        return;
    }
    // Hue is first counted in sixths of the circle, and the added 6 keeps it from going negative:
    // (1, 0, 0.5) gives -0.5 + 6 = 5.5, then 5.5 / 6 = 0.917.
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6 : 0);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2;
    else
        h = (c.r - c.g) / d + 4;
    h /= 6;
}

void SortColors::sortColorChilds() {
    struct Entry {
        GameObject* child;
        float h, s, v;
    };
    std::vector<Entry> entries;
    for (GameObject* child : gameObject()->Children()) {
        // A child without a background image counts as white, so hue 0 and saturation 0 put it
        // ahead of pure red.
        Color c = Color::White();
        if (GameObject* bg = child->FindChild("Background"))
            if (auto* img = bg->GetComponent<Image>()) c = img->color;
        Entry e{child, 0, 0, 0};
        RgbToHsv(c, e.h, e.s, e.v);
        entries.push_back(e);
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.h != b.h) return a.h < b.h;
        if (a.s != b.s) return a.s < b.s;
        return a.v < b.v;
    });
    for (size_t i = 0; i < entries.size(); ++i) entries[i].child->SetName(std::to_string(i));
}

}  // namespace tv
