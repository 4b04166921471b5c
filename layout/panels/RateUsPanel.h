#pragma once
// The rate-us panel (RateUsPanel) and the object that decides when it shows (RateUs_Update):
// a card over the dimmed menu with five stars, a question, a rate control that opens the store
// page and a "Later" control. Built hidden, on a canvas above the menu's panels.
namespace tv {

class GameObject;
class World;

class RateUsPanel {
public:
    static constexpr int kSortingOrder = 12;

    // Returns the RateUs_Update object.
    static GameObject* Build(World& world);
};

}  // namespace tv
