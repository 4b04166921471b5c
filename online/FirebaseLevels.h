#pragma once
// The remote level catalogue, one per process. It sits on the main screen's "FirebaseLevels"
// object and keeps that object when the main screen is reloaded, like the music; the fresh copy
// that every reload brings removes itself.
//
// Today it is the registry of the level categories: a level button adds its category to
// `Categories` the first time the category is met, and so makes the category's tile and page.
// Because the registry outlives the screen, it is emptied before every reload of the main
// screen (MainScreen::Reload), so the new menu builds its tiles and pages again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SingletonBehaviour.h"

namespace tv {

class FirebaseLevels : public SingletonBehaviour<FirebaseLevels> {
public:
    static constexpr bool kExtraCopiesRemoveThemselves = true;
    static constexpr const char* kObjectName = "FirebaseLevels";

    // The catalogue was read. The download of the catalogue comes with the downloaded levels.
    bool loaded = false;
    // The known category names, in the order they were first registered.
    std::vector<std::string> Categories;

    bool KnowsCategory(std::string_view name) const;
    // Empties the registry of the living catalogue, if there is one.
    static void ForgetCategories();

    void Awake() override;
};

}  // namespace tv
