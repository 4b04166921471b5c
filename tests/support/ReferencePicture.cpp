/*
 * Compares a picture with a stored PNG, pixel by pixel, and turns the outcome into a gtest
 * assertion result. Both overloads take the same path: rewrite the reference if asked, load it,
 * compare sizes, count differing pixels, and write the actual picture out when there are some. A
 * rewritten reference is read back and compared like any other, so an update run passes only if
 * the saved file reproduces the picture within the tolerance.
 */
#include "support/ReferencePicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/RenderDevice.h"
#include "platform/Bitmap.h"
#include "platform/ImageCodec.h"
#include "platform/ScratchDir.h"

namespace tv::test {
namespace {

// An empty result means the file could not be loaded or converted; `w` and `h` are then left as
// they were, so test for emptiness before using them.
std::vector<std::uint8_t> LoadRgba(const std::string& path, int& w, int& h) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    // RGBA32 names a byte order, not a packed integer, so the bytes lie R, G, B, A on any machine
    // and line up with the actual picture's channels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> out;
    // Rows are copied one at a time because the surface's pitch may exceed w * 4; the result has
    // no padding between rows.
    for (int y = 0; y < h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

std::string ReferencePath(const std::string& name) {
    return std::string(TILVANE_SOURCE_DIR) + "/tests/engine/refs/" + name + ".png";
}

std::string OutputPath(const std::string& name) {
    const auto out = std::filesystem::path(TILVANE_ASSET_DIR).parent_path() / "test-output";
    std::filesystem::create_directories(out);
    return (out / (name + "-actual.png")).string();
}

// Counts pixels, not channels. A difference equal to the tolerance passes: with tolerance 2, 100
// against 102 matches and 100 against 103 counts. Data beyond the shorter buffer is ignored, so
// sizes must be compared first.
int CountDifferent(const std::vector<std::uint8_t>& actual,
                   const std::vector<std::uint8_t>& expected, int tolerance) {
    int different = 0;
    for (std::size_t i = 0; i + 3 < actual.size() && i + 3 < expected.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(actual[i + c]) - int(expected[i + c])) > tolerance) {
                ++different;
                // One channel is enough: a pixel off in all four still adds 1.
                break;
            }
    return different;
}

bool WritePng(const Bitmap& image, const std::string& path) {
    auto png = EncodePng(image);
    if (!png) return false;
    ScratchDir::Write(path, std::string(png->begin(), png->end()));
    return true;
}

}  // namespace

::testing::AssertionResult MatchesReference(const Bitmap& actual, const std::string& name,
                                            int tolerance) {
    const std::string reference = ReferencePath(name);
    // The variable's presence alone counts, even with an empty value. When it is unset, && stops
    // before anything is written.
    if (std::getenv("TILVANE_UPDATE_REFS") && !WritePng(actual, reference))
        return ::testing::AssertionFailure() << "cannot write " << reference;
    int w = 0, h = 0;
    const std::vector<std::uint8_t> expected = LoadRgba(reference, w, h);
    if (expected.empty()) return ::testing::AssertionFailure() << "cannot read " << reference;
    // Byte counts alone would not do: 4x2 and 2x4 pictures both hold 32 bytes, yet their rows
    // would be compared out of step.
    if (w != actual.Width() || h != actual.Height())
        return ::testing::AssertionFailure()
               << reference << " is " << w << "x" << h << ", the frame " << actual.Width() << "x"
               << actual.Height();
    const int different = CountDifferent(actual.Bytes(), expected, tolerance);
    if (different == 0) return ::testing::AssertionSuccess();
    const std::string path = OutputPath(name);
    WritePng(actual, path);
    return ::testing::AssertionFailure()
           << different << " pixels differ from " << reference << "; actual picture in " << path;
}

::testing::AssertionResult MatchesReference(RenderDevice& device, const std::string& name,
                                            int tolerance) {
    const std::string reference =
        std::string(TILVANE_SOURCE_DIR) + "/tests/engine/refs/" + name + ".png";
    if (std::getenv("TILVANE_UPDATE_REFS") && !device.SaveScreenshotPng(reference).ok())
        return ::testing::AssertionFailure() << "cannot write " << reference;
    const IntSize size = device.OutputSize();
    int w = 0, h = 0;
    const std::vector<std::uint8_t> expected = LoadRgba(reference, w, h);
    if (expected.empty()) return ::testing::AssertionFailure() << "cannot read " << reference;
    // The counting loop below is bounded by `actual` alone, so this check is also what keeps its
    // reads of `expected` in range.
    if (w != size.w || h != size.h)
        return ::testing::AssertionFailure() << reference << " is " << w << "x" << h
                                             << ", the screen " << size.w << "x" << size.h;
    const std::vector<std::uint8_t> actual = device.ReadPixels({0, 0, size.w, size.h});
    int different = 0;
    for (std::size_t i = 0; i + 3 < actual.size(); i += 4)
        for (int c = 0; c < 4; ++c)
            if (std::abs(int(actual[i + c]) - int(expected[i + c])) > tolerance) {
                ++different;
                break;
            }
    if (different == 0) return ::testing::AssertionSuccess();
    const auto out = std::filesystem::path(TILVANE_ASSET_DIR).parent_path() / "test-output";
    std::filesystem::create_directories(out);
    const std::string path = (out / (name + "-actual.png")).string();
    (void)device.SaveScreenshotPng(path);
    return ::testing::AssertionFailure()
           << different << " pixels differ from " << reference << "; actual picture in " << path;
}

}  // namespace tv::test
