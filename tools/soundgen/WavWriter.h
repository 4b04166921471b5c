#pragma once
// Writes 16-bit PCM WAV files, the one format every audio back end reads.
#include <string>

#include "SampleBuffer.h"

namespace tv::soundgen {

class WavWriter {
public:
    // Returns an empty string on success, otherwise why the file could not be written.
    static std::string Write(const std::string& path, const SampleBuffer& buffer);
};

}  // namespace tv::soundgen
