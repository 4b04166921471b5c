#pragma once
// Bytes that never move, for the preference table's records. They are carved out of 64 KiB
// chunks, so growing the table never copies what it already holds, and a 32-bit reference finds
// a record again. Nothing is freed before the arena goes: the store never removes a key.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace tv {

class PrefsArena {
public:
    // The chunk's number in the high 16 bits, the offset inside it in the low 16.
    using Ref = uint32_t;
    static constexpr size_t kChunkBytes = size_t{1} << 16;
    // One short of 65,536, so no reference reaches 0xFFFF0000 and the all-ones value can mean
    // "none" to users of the arena. That caps the arena at 4 GiB.
    static constexpr size_t kMaxChunks = 0xFFFF;

    // Room for `bytes` (at least one), uninitialised. Throws std::length_error when the arena
    // is full.
    Ref Allocate(size_t bytes);

    char* At(Ref ref) { return chunks_[ref >> 16].get() + (ref & 0xFFFF); }
    const char* At(Ref ref) const { return chunks_[ref >> 16].get() + (ref & 0xFFFF); }

private:
    Ref AddChunk(size_t bytes);

    std::vector<std::unique_ptr<char[]>> chunks_;
    Ref current_ = 0;            // reference to the chunk being filled, offset 0
    size_t used_ = kChunkBytes;  // bytes used in it; "full" until the first chunk exists
};

}  // namespace tv
