// The percentage text of the level buttons.
#include "common/FillPercentage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tv {
namespace {

// Below one the value is rounded, so 0.96 reads 1.0% while 1 reads 1%. From one on the fraction is
// cut, so 99.99 reads 99%. Negative, NaN and infinite values read 0.0%.
TEST(FillPercentage, TextHasOneDecimalBelowOneAndTheWholePartFromOneOn) {
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0, "0.0%"},
        {0.04f, "0.0%"},
        {0.5f, "0.5%"},
        {0.96f, "1.0%"},
        {0.99f, "1.0%"},
        {1, "1%"},
        {1.5f, "1%"},
        {9.999f, "9%"},
        {45.67f, "45%"},
        {99.99f, "99%"},
        {100, "100%"},
        {-3, "0.0%"},
        {std::nanf(""), "0.0%"},
        {std::numeric_limits<float>::infinity(), "0.0%"},
    };
    // The value is printed on failure to identify the row.
    for (const auto& c : cases) EXPECT_EQ(FillPercentage::Text(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tv
