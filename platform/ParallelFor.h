#pragma once
// Runs work(i) for every i below count on up to maxThreads threads, the calling one among them,
// and returns once every call is done: slow, independent reads and decodes (thumbnails, level
// pictures) that the caller needs all of before it goes on. work(i) must touch nothing that
// work(j) touches, and nothing of the game's objects.
#include <cstddef>
#include <functional>

namespace tv {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work,
                 unsigned maxThreads = 8);

}  // namespace tv
