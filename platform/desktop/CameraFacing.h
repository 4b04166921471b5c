#pragma once
// Desktop cameras do not say which way they face, so the name decides: a name holding "front"
// or "integrated" (any case) faces the player. Laptops name their built-in camera "Integrated
// Camera" or "Integrated Webcam", and it looks at whoever sits before the screen; a picture
// camera's file named "front.png" stands for a phone's selfie camera. Everything else (a USB
// camera on a stand, a capture card) counts as facing away, so it is shown unmirrored.
#include <string_view>

namespace tv {

class CameraFacing {
public:
    static bool IsFrontName(std::string_view name);
};

}  // namespace tv
