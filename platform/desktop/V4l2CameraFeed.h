#pragma once
// The camera feed of a Linux desktop: V4L2 capture devices (V4l2DeviceList) read through
// libv4l2 as RGB24 (V4l2FrameConverter turns each frame into RGBA). Play opens the chosen
// device and starts one reader thread, which waits for frames and keeps the newest;
// CopyLatestFrame hands it to the main thread under a lock. Pause keeps the device open and
// the last frame; Stop closes it. A device that goes away mid-feed (unplugged: the wait or the
// read fails with anything but "try again") ends the reader and leaves the feed paused with a
// Fault() naming the camera; nothing is thrown and nothing waits for it.
// Every call but the reader's is the main thread's.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/V4l2DeviceList.h"
#include "platform/desktop/V4l2FrameConverter.h"
#include "platform/desktop/V4l2Io.h"
#include "platform/services/CameraFeed.h"

namespace tv {

class V4l2CameraFeed : public CameraFeed {
public:
    // The size asked of a camera; the driver answers with the nearest it has.
    static constexpr int kWantedWidth = 640;
    static constexpr int kWantedHeight = 480;
    static constexpr int kWaitMs = 100;  // how often the reader looks at the stop flag

    V4l2CameraFeed(V4l2Io& io, std::string folder);
    ~V4l2CameraFeed() override;
    V4l2CameraFeed(const V4l2CameraFeed&) = delete;
    V4l2CameraFeed& operator=(const V4l2CameraFeed&) = delete;

    std::vector<Device> Devices() const override;
    void SelectDevice(const std::string& name) override;
    std::string DeviceName() const override;
    void Play() override;
    void Pause() override;
    void Stop() override;
    bool IsPlaying() const override;
    int VideoRotationAngle() const override { return 0; }
    bool CopyLatestFrame(Frame& into) const override;
    std::string Fault() const override;

    // The format the open device delivers (zero while none is open).
    V4l2Format OpenFormat() const { return format_; }

private:
    bool Open(const V4l2Device& device);
    void Close();
    void Read();
    void SetFault(std::string fault);

    V4l2Io& io_;
    std::string folder_;
    mutable std::vector<V4l2Device> devices_;  // the last listing
    std::string wanted_;                       // the chosen camera's name; "": the first
    std::string openName_;
    int fd_ = -1;
    V4l2Format format_;
    std::thread reader_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> lost_{false};

    mutable std::mutex mutex_;  // guards frame_ and fault_
    Frame frame_;
    std::string fault_;
};

}  // namespace tv
