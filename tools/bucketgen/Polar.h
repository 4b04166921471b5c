#pragma once
// Integer polar offsets for placing petals and spokes. A table rather than std::sin, whose last
// bit may differ between C libraries, so that a picture is the same wherever it is built.
#include <array>

namespace tv {

class Polar {
public:
    // sin of 0, 3, 6, ... 357 degrees, times 1024.
    static int Sin1024(int degrees) {
        static constexpr std::array<int, 120> kSin = {
            0,    54,   107,   160,   213,   265,   316,   367,   416,   465,   512,   558,
            602,  644,  685,   724,   761,   796,   828,   859,   887,   912,   935,   956,
            974,  989,  1002,  1011,  1018,  1023,  1024,  1023,  1018,  1011,  1002,  989,
            974,  956,  935,   912,   887,   859,   828,   796,   761,   724,   685,   644,
            602,  558,  512,   465,   416,   367,   316,   265,   213,   160,   107,   54,
            0,    -54,  -107,  -160,  -213,  -265,  -316,  -367,  -416,  -465,  -512,  -558,
            -602, -644, -685,  -724,  -761,  -796,  -828,  -859,  -887,  -912,  -935,  -956,
            -974, -989, -1002, -1011, -1018, -1023, -1024, -1023, -1018, -1011, -1002, -989,
            -974, -956, -935,  -912,  -887,  -859,  -828,  -796,  -761,  -724,  -685,  -644,
            -602, -558, -512,  -465,  -416,  -367,  -316,  -265,  -213,  -160,  -107,  -54};
        const int step = (((degrees % 360) + 360) % 360) / 3;
        return kSin[static_cast<std::size_t>(step)];
    }
    static int Cos1024(int degrees) { return Sin1024(degrees + 90); }
    // The point `radius` pixels from the origin at `degrees` (0 = right, 90 = up on screen),
    // rounded to the nearest pixel.
    static int X(int radius, int degrees) { return Round(radius * Cos1024(degrees)); }
    static int Y(int radius, int degrees) { return -Round(radius * Sin1024(degrees)); }

private:
    static int Round(int scaled) {
        return scaled >= 0 ? (scaled + 512) / 1024 : -((-scaled + 512) / 1024);
    }
};

}  // namespace tv
