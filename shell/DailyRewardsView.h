#pragma once
// The daily-rewards panel's behaviour, on the panel's root under its own canvas: seven day
// tiles, the streak, the charges the player holds, and the claim control. It draws what
// DailyRewardsBook says for today whenever it is shown, after a claim, and when the local date
// changes while it is open (so a panel left open over midnight offers the new day's claim).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tv {

class Button;
class Image;
class Text;

class DailyRewardsView : public BehaviourT<DailyRewardsView> {
public:
    struct DayTile {
        Ref<Image> background;
        ObjRef claimedMark;  // shown on a claimed day
        Ref<Text> title;     // "Day N"
        Ref<Text> amount;    // "x2"
    };
    std::vector<DayTile> days;  // seven, Monday-independent: the streak's own week
    Ref<Button> ClaimButton;
    Ref<Text> ClaimLabel, StreakText, ChargesText;

    void OnEnable() override { Refresh(); }
    void Update() override;

    void Refresh();
    void Claim();
    void Close();

    // What the panel shows; the tests read these rather than colours.
    static std::string StreakLine(int streak);
    static std::string ChargesLine();

private:
    std::string shownDate_;
};

}  // namespace tv
