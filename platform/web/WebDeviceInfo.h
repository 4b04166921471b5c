#pragma once
// Device texts in a browser: what the browser tells of itself. A page learns no device name, so
// the name is the browser's; the model and system come from the user-agent text.
#include <string>

#include "platform/services/DeviceInfo.h"

namespace tv {

class WebDeviceInfo : public DeviceInfo {
public:
    std::string DeviceName() const override;
    std::string DeviceModel() const override;
    std::string OperatingSystem() const override;
    std::string AppVersion() const override;
};

}  // namespace tv
