#pragma once
// The desktop backend: builds DesktopServices from what the engine settled at start-up. The
// program passes Factory() to the engine (app/main.cpp); tests keep the services they get to
// read and steer them (TestApp::Desktop()).
#include <memory>
#include <string>

#include "platform/Result.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/services/PlatformServices.h"
#include "platform/services/ServiceContext.h"

namespace tv {

class DesktopBackend {
public:
    // Refuses a bucket address that cannot be used; logs which bucket downloads come from.
    static Result<std::unique_ptr<DesktopServices>> Build(const ServiceContext& context);
    static PlatformServices::Factory Factory();

private:
    // Where the gallery saves without a folder of its own: the user's Pictures folder, or
    // "Pictures" beside the data directory when there is no home folder.
    static std::string GalleryFolder(const ServiceContext& context);
    // The picture camera when one is given, else the machine's V4L2 cameras with a window.
    static DesktopCameraFeed::Options CameraOptions(const ServiceContext& context);
};

}  // namespace tv
