#pragma once
// The text a level button's gauge shows for a level's fill percentage (0 to 100): below 1 with
// exactly one decimal ("0.5%", and 0.96 gives "1.0%"), otherwise the whole-number part without
// rounding ("45%" for 45.67, "99%" for 99.99), then "%". The gauge itself fills to value / 100.
#include <string>

namespace tv {

class PercentageText {
public:
    static std::string Of(float value);
    // The gauge's fill amount, 0 to 1.
    static float Fill(float value);
};

}  // namespace tv
