/*
 * Chooses one camera feed at construction and forwards each call to it. The choice stays fixed for
 * the object's life, so the methods only test whether a feed exists. Without one, the queries
 * answer with empty, zero or false values, and Pause and Stop do nothing.
 */
#include "platform/desktop/DesktopCameraFeed.h"

#include "platform/Log.h"
#include "platform/Printable.h"
#include "platform/desktop/PictureCameraFeed.h"
#include "platform/desktop/V4l2CameraFeed.h"
#include "platform/desktop/V4l2Io.h"

namespace tv {

DesktopCameraFeed::DesktopCameraFeed(const Options& options) {
    // The order matters: a windowed run given a picture camera has both options filled in, and the
    // pictures win.
    if (!options.pictures.empty())
        feed_ = std::make_unique<PictureCameraFeed>(options.pictures);
    else if (!options.videoFolder.empty())
        feed_ = std::make_unique<V4l2CameraFeed>(V4l2Io::System(), options.videoFolder);
}

DesktopCameraFeed::~DesktopCameraFeed() = default;

std::vector<CameraFeed::Device> DesktopCameraFeed::Devices() const {
    return feed_ ? feed_->Devices() : std::vector<Device>{};
}

// Without a feed, an empty name passes silently, since it asks for no particular camera.
void DesktopCameraFeed::SelectDevice(const std::string& name) {
    if (feed_)
        feed_->SelectDevice(name);
    else if (!name.empty())
        Log::Warning("Camera: no camera named \"" + Printable(name) + "\" on this desktop");
}

std::string DesktopCameraFeed::DeviceName() const {
    return feed_ ? feed_->DeviceName() : std::string();
}

void DesktopCameraFeed::Play() {
    if (feed_)
        feed_->Play();
    else
        Log::Warning("Camera: no camera on this desktop; the feed stays stopped");
}

void DesktopCameraFeed::Pause() {
    if (feed_) feed_->Pause();
}

void DesktopCameraFeed::Stop() {
    if (feed_) feed_->Stop();
}

bool DesktopCameraFeed::IsPlaying() const {
    return feed_ && feed_->IsPlaying();
}

int DesktopCameraFeed::VideoRotationAngle() const {
    return feed_ ? feed_->VideoRotationAngle() : 0;
}

// Without a feed this returns false and leaves the caller's frame untouched.
bool DesktopCameraFeed::CopyLatestFrame(Frame& into) const {
    return feed_ && feed_->CopyLatestFrame(into);
}

std::string DesktopCameraFeed::Fault() const {
    return feed_ ? feed_->Fault() : std::string();
}

}  // namespace tv
