/*
 * Passes the preview's play button on to DailyEvents, which opens the level.
 */
#include "calendar/CalendarFront.h"

#include "calendar/DailyEvents.h"

namespace tv {

void CalendarFront::btnPlayDailyEvent() {
    DailyEvents::Call(&DailyEvents::PlayDailyEvent);
}

}  // namespace tv
