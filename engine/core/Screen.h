#pragma once
// Size of the drawable area in pixels (high-DPI aware), set by the engine when the window or
// the headless surface changes.
namespace tv {

class Screen {
public:
    static int Width() { return w_; }
    static int Height() { return h_; }
    static float Dpi() { return dpi_; }
    static void Set(int w, int h, float dpi = 160) {
        w_ = w;
        h_ = h;
        dpi_ = dpi;
    }

private:
    static inline int w_ = 540;
    static inline int h_ = 960;
    static inline float dpi_ = 160;
};

}  // namespace tv
