#pragma once
// A live camera feed. Frames arrive in the background; the game copies the latest one when it
// draws.
#include <cstdint>
#include <string>
#include <vector>

namespace tv {

class CameraFeed {
public:
    struct Device {
        std::string name;
        bool frontFacing = false;
    };
    struct Frame {
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first
        uint64_t serial = 0;        // grows with every new frame
    };

    virtual ~CameraFeed() = default;

    // The cameras present, in the platform's order.
    virtual std::vector<Device> Devices() const = 0;
    // Chooses the camera by name for the next Play(); "" is the platform's default.
    virtual void SelectDevice(const std::string& name) = 0;
    virtual std::string DeviceName() const = 0;  // the camera the feed uses
    virtual void Play() = 0;                     // starts, or resumes after Pause
    virtual void Pause() = 0;                    // keeps the last frame
    virtual void Stop() = 0;                     // releases the camera
    virtual bool IsPlaying() const = 0;
    // Clockwise rotation in degrees (0, 90, 180, 270) that shows the picture upright.
    virtual int VideoRotationAngle() const = 0;
    // Copies the newest frame into `into` (reusing its buffer) when its serial differs from
    // into.serial; false when there is no newer frame.
    virtual bool CopyLatestFrame(Frame& into) const = 0;
    // Why the feed stopped by itself (the camera went away, its picture could not be read);
    // empty while nothing went wrong. Such a feed is paused and keeps its last frame; Play or
    // another SelectDevice tries again.
    virtual std::string Fault() const { return {}; }
};

}  // namespace tv
