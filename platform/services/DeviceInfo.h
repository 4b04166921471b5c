#pragma once
// Texts that describe the device and the app build.
#include <string>

namespace tv {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    virtual std::string DeviceName() const = 0;       // the name the owner gave the device
    virtual std::string DeviceModel() const = 0;      // maker and model
    virtual std::string OperatingSystem() const = 0;  // e.g. "Android OS 13 / API-33 (...)"
    virtual std::string AppVersion() const = 0;       // the app's version text, e.g. "1.4"
};

}  // namespace tv
