#pragma once
// The desktop's camera feed: the picture camera when one is given (--camera PATH: a picture
// file, or a folder of pictures), else the V4L2 cameras of the device folder (/dev), else none
// (no devices, Play logs and stays stopped, no frames). Headless runs get no device folder, so
// a script or a test never opens the machine's own camera. Main thread only.
#include <memory>
#include <string>

#include "platform/services/CameraFeed.h"

namespace tv {

class DesktopCameraFeed : public CameraFeed {
public:
    struct Options {
        std::string pictures;     // the picture camera's file or folder; empty: none
        std::string videoFolder;  // where V4L2 devices are looked for; empty: none
    };
    DesktopCameraFeed() = default;
    explicit DesktopCameraFeed(const Options& options);
    ~DesktopCameraFeed() override;

    std::vector<Device> Devices() const override;
    void SelectDevice(const std::string& name) override;
    std::string DeviceName() const override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    int VideoRotationAngle() const override;
    bool CopyLatestFrame(Frame& into) const override;
    std::string Fault() const override;

private:
    std::unique_ptr<CameraFeed> feed_;  // null: no camera at all
};

}  // namespace tv
