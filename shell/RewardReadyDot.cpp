/*
 * Polls the daily rewards book and switches the dot only when its state differs.
 */
#include "shell/RewardReadyDot.h"

#include "engine/core/Time.h"
#include "shell/DailyRewardsBook.h"

namespace tv {

void RewardReadyDot::Update() {
    if (Time::RealTime() - lookedAt_ >= kLookEverySeconds) Look();
}

void RewardReadyDot::Look() {
    // Set here so OnEnable's look restarts the wait too.
    lookedAt_ = Time::RealTime();
    const bool waiting = DailyRewardsBook::Now().claimable;
    if (GameObject* dot = Dot.Get(); dot && dot->ActiveSelf() != waiting) dot->SetActive(waiting);
}

}  // namespace tv
