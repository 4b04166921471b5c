#pragma once
// An SDL_RWops on a shipped asset, for the SDL libraries that read through one (SDL_mixer's
// Mix_LoadWAV_RW and Mix_LoadMUS_RW, SDL_image's IMG_Load_RW).
// Part of the asset-reading layer (AssetFiles.h): the same path rules, the same refusal of
// what is not a regular file on a desktop. The caller owns the stream: hand it on with
// "free the source" set, or SDL_RWclose it.
#include <string>

#include "platform/Result.h"

struct SDL_RWops;

namespace tv {

class AssetStream {
public:
    static Result<SDL_RWops*> Open(const std::string& path);
};

}  // namespace tv
