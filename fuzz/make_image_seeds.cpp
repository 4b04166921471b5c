// Writes a few JPEG files from our own encoder into the folder given on the command line, so the
// fuzzer starts with real JPEG structure (the shared test data is all PNG).
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/ImageCodec.h"

namespace {

tv::Bitmap Picture(int width, int height) {
    tv::Bitmap image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           {static_cast<std::uint8_t>(x * 9), static_cast<std::uint8_t>(y * 13),
                            static_cast<std::uint8_t>((x ^ y) * 5), 255});
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SEED_FOLDER\n", argv[0]);
        return 2;
    }
    struct Seed {
        int width, height, quality;
    };
    for (Seed s : {Seed{1, 1, 75}, Seed{8, 8, 10}, Seed{17, 9, 75}, Seed{24, 24, 100}}) {
        tv::Result<tv::ImageBytes> jpeg = tv::EncodeJpeg(Picture(s.width, s.height), s.quality);
        if (!jpeg.ok()) {
            std::fprintf(stderr, "%s\n", jpeg.error().c_str());
            return 1;
        }
        const std::string name = std::string(argv[1]) + "/seed-" + std::to_string(s.width) + "x" +
                                 std::to_string(s.height) + "-q" + std::to_string(s.quality) +
                                 ".jpg";
        std::ofstream out(name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(jpeg->data()),
                  static_cast<std::streamsize>(jpeg->size()));
        if (!out) return 1;
    }
    return 0;
}
