/*
 * Listing runs in two passes: matching node names are gathered and sorted by number, then each
 * node is opened briefly, asked for its capabilities and closed again. Nodes that cannot be opened
 * or do not capture are skipped. Names are made unique against the devices already found, so the
 * sort order decides which camera keeps the plain name.
 */
#include "platform/desktop/V4l2DeviceList.h"

#include <linux/videodev2.h>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/desktop/CameraFacing.h"

namespace tv {

namespace {

// N of "videoN", or -1 for any other name.
int VideoNumber(const std::string& name) {
    // At most four digits are accepted, so the number cannot overflow: "video9999" passes,
    // "video10000" gives -1.
    if (name.rfind("video", 0) != 0 || name.size() == 5 || name.size() > 9) return -1;
    int n = 0;
    for (size_t i = 5; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

bool IsCapture(const v4l2_capability& caps) {
    // capabilities covers the whole physical device, so a metadata node could pass by it;
    // device_caps describes this node alone and is preferred when present.
    const __u32 own =
        (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
    return (own & V4L2_CAP_VIDEO_CAPTURE) != 0;
}

std::string CardName(const v4l2_capability& caps, int number) {
    const char* card = reinterpret_cast<const char*>(caps.card);
    // The length is bounded by the array in case the driver leaves no terminator.
    std::string name(card, strnlen(card, sizeof caps.card));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? "Camera " + std::to_string(number) : name;
}

}  // namespace

std::vector<V4l2Device> V4l2DeviceList::List(V4l2Io& io, const std::string& folder) {
    namespace fs = std::filesystem;
    std::vector<std::pair<int, std::string>> nodes;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const int n = VideoNumber(entry.path().filename().string());
        if (n >= 0) nodes.emplace_back(n, entry.path().string());
    }
    // Directory order is unspecified, and comparing numbers puts video2 before video10.
    std::sort(nodes.begin(), nodes.end());

    std::vector<V4l2Device> found;
    for (const auto& [number, path] : nodes) {
        const int fd = io.Open(path.c_str());
        if (fd < 0) continue;  // busy or not ours to open: not a camera the game can use
        v4l2_capability caps{};
        const bool capture = io.Ioctl(fd, VIDIOC_QUERYCAP, &caps) == 0 && IsCapture(caps);
        io.Close(fd);
        if (!capture) continue;
        const std::string card = CardName(caps, number);
        std::string name = card;
        // Three cameras called "Cam" become "Cam", "Cam (2)" and "Cam (3)".
        for (int copy = 2; std::any_of(found.begin(), found.end(),
                                       [&](const V4l2Device& d) { return d.device.name == name; });
             ++copy)
            name = card + " (" + std::to_string(copy) + ")";
        found.push_back({{name, CameraFacing::IsFrontName(card)}, path});
    }
    return found;
}

}  // namespace tv
