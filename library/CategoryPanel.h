#pragma once
// A category's page: a full-menu page under MainMenu, named after its category and tagged
// "CatPanel", with the category's title and the list of its level buttons (copies of the
// all-levels buttons, one per level). Pages are cloned from the template GameManager holds
// (GameManager::CategoryPanel) and start hidden; a tap on the category's tile shows the page,
// a second tap or the close button hides it.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Text;

class CategoryPanel : public BehaviourT<CategoryPanel> {
public:
    static constexpr const char* kTag = "CatPanel";

    Ref<Text> Title;
    ObjRef Container;  // the level buttons of the category

    // The page named `category` among the direct children of `menu`, or null. Only a page
    // counts, so a category that happens to share a name with another part of the menu does
    // not take that part for its page.
    static CategoryPanel* Find(GameObject* menu, std::string_view category);
    // The name a category's page and tile go by: the category with "%" and "/" written as
    // %25 and %2F, since categories are downloaded text and object lookups read "/" as a path.
    static std::string ObjectName(std::string_view category);

    void Awake() override { SetReceivesUpdate(false); }
};

}  // namespace tv
