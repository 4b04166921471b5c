#pragma once
// The capture devices of a device folder (/dev): every entry named video<N>, in the order of N
// (the kernel's order, the platform's order), that answers VIDIOC_QUERYCAP as a video capture
// device. Nodes of the same camera that only carry metadata are left out (a webcam commonly has
// two). A device's name is its card name; a second camera of the same name gets " (2)", so
// choosing a camera by name always finds one. Front-facing by CameraFacing's rule.
#include <string>
#include <vector>

#include "platform/desktop/V4l2Io.h"
#include "platform/services/CameraFeed.h"

namespace tv {

struct V4l2Device {
    CameraFeed::Device device;
    std::string path;  // /dev/video0
};

class V4l2DeviceList {
public:
    static std::vector<V4l2Device> List(V4l2Io& io, const std::string& folder);
};

}  // namespace tv
