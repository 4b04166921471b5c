#pragma once
// The calendar's part of the menu: the daily event preview (the preview with its "Percentage"
// holding "Text" and its "CompleteIco", its picture, the download indicator and the line that
// says why nothing shows) and its play button's handler. The calendar's behaviours find it
// here; the main screen's controller owns it.
#include "common/Installed.h"
#include "engine/core/Ref.h"

namespace tv {

class Text;

class CalendarFront : public Installed<CalendarFront> {
public:
    ObjRef DailyEventPreviewMain, DailyEventPreviewImage, DailyEventDownloadingIcon;
    Ref<Text> DailyEventInfoText;

    // The preview's play button: the day's picture opens as a level.
    void btnPlayDailyEvent();
};

}  // namespace tv
