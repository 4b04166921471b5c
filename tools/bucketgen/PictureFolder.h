#pragma once
// Writes a whole folder of pictures at once: into a fresh folder beside it, then swapped in by
// renames. A reader sees the old set or the new one, a picture dropped from the set does not
// linger, and two thousand small files cost no sync each (the per-file safe write does, which
// made painting the calendar take four seconds instead of a fraction of one).
#include <filesystem>
#include <vector>

#include "platform/Result.h"
#include "tools/levelpng/LevelSource.h"

namespace tv {

class PictureFolder {
public:
    // `dir` becomes exactly the pictures, each as <name>.png.
    static Status Replace(const std::filesystem::path& dir,
                          const std::vector<LevelSource>& pictures);
};

}  // namespace tv
