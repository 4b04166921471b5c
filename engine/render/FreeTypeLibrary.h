#pragma once
// The one FreeType instance every font face is opened with. FreeType wants a library object
// that outlives its faces; fonts hold a reference for as long as they are open, and the last
// one to go releases it, so no start-up or shut-down order has to be kept.
#include <memory>

struct FT_LibraryRec_;

namespace tv {

class FreeTypeLibrary {
public:
    // Null (and an error in the log) when FreeType cannot start.
    static std::shared_ptr<FT_LibraryRec_> Acquire();
};

}  // namespace tv
