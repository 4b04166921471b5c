#include "engine/assets/AssetStream.h"

#include <SDL.h>

#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <sys/stat.h>
#endif

namespace tv {

Result<SDL_RWops*> AssetStream::Open(const std::string& path) {
    if (path.empty()) return Result<SDL_RWops*>::Fail("no asset named");
#if !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // SDL opens with fopen, which waits for a writer on a pipe and "opens" a folder: only a
    // regular file is an asset here.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return Result<SDL_RWops*>::Fail(path + ": no such file");
    if (!S_ISREG(info.st_mode)) return Result<SDL_RWops*>::Fail(path + ": not a regular file");
#endif
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) return Result<SDL_RWops*>::Fail(path + ": " + SDL_GetError());
    return stream;
}

}  // namespace tv
