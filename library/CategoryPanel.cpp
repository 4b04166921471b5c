/*
 * Gives category pages and tiles their object names, and finds a page by that name.
 */
#include "library/CategoryPanel.h"

#include "engine/core/GameObject.h"
#include "platform/PercentEncoding.h"

namespace tv {

std::string CategoryPanel::ObjectName(std::string_view category) {
    // "%" is encoded as well so that names stay distinct: "a/b" becomes "a%2Fb", and "a%2Fb"
    // becomes "a%252Fb".
    return PercentEncoding::Encode(category, [](unsigned char c) { return c != '%' && c != '/'; });
}

CategoryPanel* CategoryPanel::Find(GameObject* menu, std::string_view category) {
    if (!menu) return nullptr;
    const std::string name = ObjectName(category);
    for (GameObject* child : menu->Children())
        if (!child->IsDestroyed() && child->Name() == name)
            if (auto* page = child->GetComponent<CategoryPanel>()) return page;
    return nullptr;
}

}  // namespace tv
