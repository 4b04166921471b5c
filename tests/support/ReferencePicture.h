#pragma once
// Compares what a headless device shows with a reviewed picture in tests/engine/refs/.
// With TILVANE_UPDATE_REFS set the reference is written instead (look at it before committing).
// On a difference the actual picture is saved to <build>/test-output/<name>-actual.png.
#include <string>

#include <gtest/gtest.h>

namespace tv {
class Bitmap;
class RenderDevice;
}  // namespace tv

namespace tv::test {

// `name` is the reference's file name without ".png"; `tolerance` is per channel.
::testing::AssertionResult MatchesReference(RenderDevice& device, const std::string& name,
                                            int tolerance);
// The same for a captured frame (TestApp::Screenshot).
::testing::AssertionResult MatchesReference(const Bitmap& actual, const std::string& name,
                                            int tolerance);

}  // namespace tv::test
