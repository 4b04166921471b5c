#pragma once
// A camera feed a test steers: its devices, a still frame of one colour per device, the
// rotation it reports and a fault, with every call the photo mode makes recorded.
#include <string>
#include <utility>
#include <vector>

#include "platform/services/CameraFeed.h"

namespace tv::test {

class FakeCameraFeed : public CameraFeed {
public:
    std::vector<Device> devices;
    int rotation = 0;
    std::string fault;
    std::string selected;
    bool playing = false;
    std::vector<std::string> calls;  // "select NAME", "play", "pause", "stop"
    int frameSide = 8;

    explicit FakeCameraFeed(std::vector<Device> list = {{"Back", false}, {"Front", true}})
        : devices(std::move(list)) {}

    std::vector<Device> Devices() const override { return devices; }
    void SelectDevice(const std::string& name) override {
        selected = name;
        calls.push_back("select " + name);
    }
    std::string DeviceName() const override { return selected; }
    void Play() override {
        playing = true;
        ++serial_;
        calls.push_back("play");
    }
    void Pause() override {
        playing = false;
        calls.push_back("pause");
    }
    void Stop() override {
        playing = false;
        calls.push_back("stop");
    }
    bool IsPlaying() const override { return playing; }
    int VideoRotationAngle() const override { return rotation; }
    bool CopyLatestFrame(Frame& into) const override {
        if (serial_ == 0 || into.serial == serial_) return false;
        into.width = into.height = frameSide;
        // Front: blue, anything else: red, so a test can tell which camera it sees.
        const bool front = selected == "Front";
        into.rgba.assign(std::size_t(frameSide * frameSide), 0);
        into.rgba.resize(std::size_t(frameSide * frameSide) * 4);
        for (std::size_t i = 0; i < into.rgba.size(); i += 4) {
            into.rgba[i] = front ? 0 : 255;
            into.rgba[i + 1] = 0;
            into.rgba[i + 2] = front ? 255 : 0;
            into.rgba[i + 3] = 255;
        }
        into.serial = serial_;
        return true;
    }
    std::string Fault() const override { return fault; }

private:
    unsigned serial_ = 0;
};

}  // namespace tv::test
