#pragma once
// The daily-rewards panel (DailyRewardsPanel) on a canvas of its own: a card with the week's
// seven days (what each gives, a check once claimed, today's in coral), the streak, the
// power-up charges held, the claim control and a close control. DailyRewardsView on the card's
// panel draws the state. Built hidden; the side menu's row shows it.
namespace tv {

class GameObject;
class GameManager;
class World;

class DailyRewardsPanel {
public:
    static constexpr int kSortingOrder = 12;

    static GameObject* Build(World& world, GameManager& manager);
};

}  // namespace tv
