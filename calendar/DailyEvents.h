#pragma once
// The daily event pictures: finds a day's picture in the data directory or downloads it from
// the cloud store's "DailyEvents/" folder, shows it in the event preview with the player's
// progress, and opens it as a level.
//
// The picture <event>.png is kept forever once downloaded and is the level's image; the
// player's capture <event>_Edit.png (written when an event board is left or completed) is
// what the preview shows, in colour and larger, once the event is started. Before that the
// preview shows the picture itself in gray, as level buttons show pictures not yet played.
//
// It sits on the daily events page beside the calendar. Its fields are the GameManager's
// preview objects (DailyEventPreviewMain and the rest), which the layout fills.
#include <string>

#include "engine/core/SingletonBehaviour.h"
#include "engine/core/Task.h"

namespace tv {

class DailyEvents : public SingletonBehaviour<DailyEvents> {
public:
    static constexpr float kPreviewDelay = 0.025f;
    static constexpr float kCaptureSide = 370;  // the player's capture, in colour
    static constexpr float kPictureSide = 250;  // the picture not started yet, in gray
    static constexpr const char* kFolder = "DailyEvents/";
    // The preview's share, invite and gallery buttons, shown with the play button.
    static constexpr const char* kShareButtons = "DailyEventShareButtons";

    std::string dailyEventImgName;  // the event the play button opens

    // Shows the event `imgName` in the preview: from the data directory when its picture is
    // there, else downloaded first; without network or picture, says so instead.
    void GetDailyEventImage(const std::string& imgName);
    Task PreviewDailyEvent(std::string imgName);
    // The play button: opens the previewed event's picture as a level.
    void PlayDailyEvent();

    // Scrolls the page to its end, where the preview sits under the calendar, so a picked
    // day's picture is in view.
    static void BringPreviewIntoView();
    // The download indicator is showing: a picture is on its way.
    bool Downloading() const;
    // The preview's percentage and completed marks.
    static void ShowProgressMarks(bool percentage, bool complete);

    void Awake() override;

private:
    void Downloaded(const std::string& name, bool ok, const std::string& error);
    // The preview empties and the info line says why: no network, or no event.
    void Unavailable(const std::string& toast, const std::string& info);
    void ShowProgress(const std::string& name);
    // false when the file does not decode.
    bool ShowPicture(const std::string& name);
    static void SetPlayable(bool playable);
};

}  // namespace tv
