/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and hands it to
 * AtomicFile in one call. The two sizes in the header are worked out from the frame count before
 * any sample is converted, so they must match what the loop appends.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/AtomicFile.h"

namespace tv::soundgen {

namespace {

// WAV is little-endian whatever the host is, so bytes are placed one by one.
void Put(std::vector<char>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::string WavWriter::Write(const std::string& path, const SampleBuffer& buffer) {
    const auto channels = static_cast<std::uint32_t>(buffer.Channels());
    const auto rate = static_cast<std::uint32_t>(buffer.SampleRate());
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Frames() * channels * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // This size leaves out the 8 bytes of the tag and of the field itself: 44 - 8 = 36, plus the
    // samples.
    Put(out, 36 + dataBytes, 4);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    Put(out, rate * channels * 2, 4);
    Put(out, channels * 2, 2);
    Put(out, 16, 2);
    PutTag(out, "data");
    Put(out, dataBytes, 4);
    for (std::size_t f = 0; f < buffer.Frames(); ++f) {
        for (int c = 0; c < buffer.Channels(); ++c) {
            // Clamping comes before the conversion because a value such as 1.2 would give 39320,
            // which does not fit in 16 bits.
            const float v = std::clamp(buffer.Get(f, c), -1.0f, 1.0f);
            const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
            Put(out, static_cast<std::uint16_t>(s), 2);
        }
    }
    if (Status written = AtomicFile::Write(path, std::string_view(out.data(), out.size()));
        !written)
        return written.error();
    return {};
}

}  // namespace tv::soundgen
