#include "engine/render/FreeTypeLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <mutex>

#include "platform/Log.h"

namespace tv {

std::shared_ptr<FT_LibraryRec_> FreeTypeLibrary::Acquire() {
    // Faces are opened on the main thread, but tests may build caches on others: the weak
    // reference is guarded so two first users never start two libraries.
    static std::mutex mutex;
    static std::weak_ptr<FT_LibraryRec_> shared;
    std::lock_guard lock(mutex);
    if (auto library = shared.lock()) return library;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        Log::Error("FreeType unavailable");
        return nullptr;
    }
    std::shared_ptr<FT_LibraryRec_> library(raw, [](FT_Library l) { FT_Done_FreeType(l); });
    shared = library;
    return library;
}

}  // namespace tv
