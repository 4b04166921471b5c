#pragma once
// A camera made of still pictures (--camera PATH), so a machine without a camera, the scripts
// and the tests have a real feed: a picture file is one device, a folder gives one device per
// picture in it (.png, .jpg, .jpeg, by file name). A device is named after its file, faces the
// player when CameraFacing says so, and plays its picture as a feed whose frame never changes;
// each Play after a pause or a switch hands out the picture again as a new frame. A picture
// that cannot be read leaves the feed paused with a Fault(). Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/CameraFeed.h"

namespace tv {

class PictureCameraFeed : public CameraFeed {
public:
    // Pictures above this are refused unread: no camera frame is this large.
    static constexpr std::size_t kMaxPictureBytes = 32 * 1024 * 1024;

    explicit PictureCameraFeed(std::string path);

    std::vector<Device> Devices() const override { return devices_; }
    void SelectDevice(const std::string& name) override;
    std::string DeviceName() const override;
    void Play() override;
    void Pause() override { playing_ = false; }
    void Stop() override;
    bool IsPlaying() const override { return playing_; }
    int VideoRotationAngle() const override { return 0; }
    bool CopyLatestFrame(Frame& into) const override;
    std::string Fault() const override { return fault_; }

private:
    std::vector<Device> devices_;
    std::vector<std::string> files_;  // beside devices_
    int selected_ = 0;
    bool playing_ = false;
    Frame frame_;
    std::uint64_t serial_ = 0;
    std::string fault_;
};

}  // namespace tv
