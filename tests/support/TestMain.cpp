#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Log lines are captured by the tests that check them; the rest would only bury failures.
    if (!std::getenv("TILVANE_TEST_VERBOSE")) tv::Log::SetStderr(false);
    // The interface's language follows the system's preferred one: every test, and every
    // program a test runs, starts from English wherever it runs. Tests of that choice set
    // these themselves.
    setenv("LANG", "en_US.UTF-8", 1);
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    return RUN_ALL_TESTS();
}
