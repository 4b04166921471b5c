#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are captured by the tests that check them; the rest would only bury failures.
    if (!std::getenv("TILVANE_TEST_VERBOSE")) tv::Log::SetStderr(false);
    return RUN_ALL_TESTS();
}
