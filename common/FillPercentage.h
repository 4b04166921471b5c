#pragma once
// A level's fill percentage as the level buttons show it: the label text and the gauge fill.
// The stored value (<level>_fillPercentage) runs from 0 to 100.
//
// The text: below 1, the value with exactly one decimal ("0.5%", 0.96 gives "1.0%"); from 1
// on, its whole-number part without rounding ("45%" for 45.67, "99%" for 99.99); then "%".
#include <string>
#include <string_view>

namespace tv {

class FillPercentage {
public:
    static std::string Text(float value);
    // The share of the gauge that is filled: value / 100.
    static float Gauge(float value) { return value / 100; }
    // The stored value of a level.
    static float Of(std::string_view level);
};

}  // namespace tv
