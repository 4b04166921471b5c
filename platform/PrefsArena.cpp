#include "platform/PrefsArena.h"

#include <stdexcept>

namespace tv {

PrefsArena::Ref PrefsArena::Allocate(size_t bytes) {
    // A big request gets a chunk of its own, so the tail left unused when a request does not
    // fit the current chunk is never more than a quarter of it. Requests of any size work: a
    // chunk of its own is as big as it has to be and is only ever addressed at offset 0.
    if (bytes > kChunkBytes / 4) return AddChunk(bytes);
    if (kChunkBytes - used_ < bytes) {
        current_ = AddChunk(kChunkBytes);
        used_ = 0;
    }
    const Ref ref = current_ | static_cast<Ref>(used_);
    used_ += bytes;
    return ref;
}

PrefsArena::Ref PrefsArena::AddChunk(size_t bytes) {
    if (chunks_.size() >= kMaxChunks) throw std::length_error("preference arena is full");
    // Not zeroed: pages nobody wrote to yet cost no resident memory.
    chunks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    return static_cast<Ref>(chunks_.size() - 1) << 16;
}

}  // namespace tv
