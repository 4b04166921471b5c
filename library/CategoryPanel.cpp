/*
 * Finds a category's page by name, passing over destroyed children and same-named ones that lack
 * the CategoryPanel component.
 */
#include "library/CategoryPanel.h"

#include "engine/core/GameObject.h"

namespace tv {

CategoryPanel* CategoryPanel::Find(GameObject* menu, std::string_view category) {
    if (!menu) return nullptr;
    for (GameObject* child : menu->Children())
        if (!child->IsDestroyed() && child->Name() == category)
            if (auto* page = child->GetComponent<CategoryPanel>()) return page;
    return nullptr;
}

}  // namespace tv
