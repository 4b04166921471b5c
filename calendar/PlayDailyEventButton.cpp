// GameManager's handler of the daily event preview's play button.
#include "calendar/DailyEvents.h"
#include "shell/GameManager.h"

namespace tv {

void GameManager::btnPlayDailyEvent() {
    if (DailyEvents* events = DailyEvents::Instance) events->PlayDailyEvent();
}

}  // namespace tv
