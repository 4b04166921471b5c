/*
 * Answers camera requests on a machine without one: naming a device or starting playback only logs
 * a warning.
 */
#include "platform/desktop/DesktopCameraFeed.h"

#include "platform/Log.h"

namespace tv {

void DesktopCameraFeed::SelectDevice(const std::string& name) {
    if (!name.empty()) Log::Warning("Camera: no camera named \"" + name + "\" on this desktop");
}

void DesktopCameraFeed::Play() {
    Log::Warning("Camera: no camera on this desktop; the feed stays stopped");
}

bool DesktopCameraFeed::CopyLatestFrame(Frame& into) const {
    (void)into;
    // False tells the caller that the frame was left untouched.
    return false;
}

}  // namespace tv
