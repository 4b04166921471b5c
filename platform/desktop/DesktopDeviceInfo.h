#pragma once
// Device information from the host: the operating system and its version from uname, the
// host name as the device's name, the maker and model from the firmware's DMI table when it is
// readable (many machines and containers hide it; then "Desktop"), and the build's version.
// Read once, when made.
#include <string>

#include "platform/services/DeviceInfo.h"

namespace tv {

class DesktopDeviceInfo : public DeviceInfo {
public:
    static constexpr const char* kDmiFolder = "/sys/class/dmi/id";
    static constexpr const char* kUnknown = "Desktop";

    DesktopDeviceInfo();

    std::string DeviceName() const override { return name_; }
    std::string DeviceModel() const override { return model_; }
    std::string OperatingSystem() const override { return system_; }
    std::string AppVersion() const override;

    // "<sys_vendor> <product_name>" from a DMI folder, either alone when the other is missing,
    // or kUnknown when neither can be read.
    static std::string ModelFromDmi(const std::string& folder);

private:
    std::string name_;
    std::string model_;
    std::string system_;
};

}  // namespace tv
