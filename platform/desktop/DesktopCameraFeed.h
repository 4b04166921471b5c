#pragma once
// The camera feed until a capture client exists: no devices are listed, so Play has nothing to
// start (it logs and the feed stays stopped) and no frame ever comes. Main thread only.
#include <string>

#include "platform/services/CameraFeed.h"

namespace tv {

class DesktopCameraFeed : public CameraFeed {
public:
    std::vector<Device> Devices() const override { return {}; }
    void SelectDevice(const std::string& name) override;
    std::string DeviceName() const override { return ""; }
    void Play() override;
    void Pause() override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    int VideoRotationAngle() const override { return 0; }
    bool CopyLatestFrame(Frame& into) const override;
};

}  // namespace tv
