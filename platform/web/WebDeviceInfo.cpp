/*
 * Builds the model and system texts from two strings the page's script supplies, the user agent
 * and the platform, with a fixed text where one is empty.
 */
#include "platform/web/WebDeviceInfo.h"

#include <cstdlib>

#include "platform/AppVersion.h"

// web/compat/library_page.js
extern "C" {
char* tv_js_navigator_text(int which);
}

namespace tv {
namespace {

// 0: the user-agent text; 1: the platform text. The caller frees the copy.

std::string NavigatorText(int which) {
    // Null reads as "", which leads the callers to their fallback texts, and free accepts null
    // too.
    char* copy = tv_js_navigator_text(which);
    std::string text = copy ? copy : "";
    std::free(copy);
    return text;
}

}  // namespace

std::string WebDeviceInfo::DeviceName() const {
    return "Web browser";
}

std::string WebDeviceInfo::DeviceModel() const {
    const std::string agent = NavigatorText(0);
    return agent.empty() ? "Unknown browser" : agent;
}

std::string WebDeviceInfo::OperatingSystem() const {
    const std::string platform = NavigatorText(1);
    return "Web " + (platform.empty() ? std::string("(unknown platform)") : platform);
}

std::string WebDeviceInfo::AppVersion() const {
    return std::string(AppVersion::Text());
}

}  // namespace tv
