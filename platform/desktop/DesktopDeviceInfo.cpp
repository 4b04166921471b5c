/*
 * Gathers the host's facts once, in the constructor, through small readers that turn a failed read
 * into an empty string or a fixed text instead of an error. Only the build's version is asked for
 * again on each call.
 */
#include "platform/desktop/DesktopDeviceInfo.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "platform/AppVersion.h"

namespace tv {
namespace {

std::string Trimmed(std::string text) {
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened leaves the line empty, so a hidden file and a blank one look
    // the same to ModelFromDmi.
    std::getline(in, line);
    return Trimmed(line);
}

std::string HostName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The array starts zeroed and its last byte is held back, so the name stays terminated even
    // when it is cut.
    if (gethostname(name, sizeof name - 1) != 0) return "";
    return Trimmed(name);
}

std::string SystemText() {
    utsname host{};
    if (uname(&host) != 0) return "Unknown OS";
    return std::string(host.sysname) + " " + host.release + " (" + host.machine + ")";
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo()
    : name_(HostName()), model_(ModelFromDmi(kDmiFolder)), system_(SystemText()) {
    if (name_.empty()) name_ = kUnknown;
}

std::string DesktopDeviceInfo::AppVersion() const {
    return std::string(tv::AppVersion::Text());
}

std::string DesktopDeviceInfo::ModelFromDmi(const std::string& folder) {
    const std::string vendor = FirstLine(folder + "/sys_vendor");
    const std::string product = FirstLine(folder + "/product_name");
    if (vendor.empty() && product.empty()) return kUnknown;
    // One of the two is empty here, so joining them yields the other without a stray space.
    if (vendor.empty() || product.empty()) return vendor + product;
    return vendor + " " + product;
}

}  // namespace tv
