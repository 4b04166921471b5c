#pragma once
// What the desktop (or phone) display tells about itself once video is up.
namespace tv {

class Display {
public:
    // Refresh rate of the main display in frames a second; 60 when it does not say.
    static float RefreshRate();
    // Dots per inch of the main display's diagonal; 160 (a phone's baseline) when unknown.
    static float Dpi();
};

}  // namespace tv
