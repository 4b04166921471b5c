#include "calendar/CalendarFront.h"

#include "calendar/DailyEvents.h"

namespace tv {

void CalendarFront::btnPlayDailyEvent() {
    if (DailyEvents* events = DailyEvents::Instance) events->PlayDailyEvent();
}

}  // namespace tv
