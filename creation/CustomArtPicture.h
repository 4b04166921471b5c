#pragma once
// The saved picture of a custom art at full size, for the preview panel: the My Work tile keeps
// a copy scaled down for a tile, which would look soft when shown large.
#include <string>

namespace tv {

struct Sprite;

class CustomArtPicture {
public:
    static constexpr const char* kSpriteName = "CustomPreview";

    // The picture of `name` (CustomArt_<n>) decoded from its file, or null when the name is not
    // a custom art or its file is missing or unreadable. One sprite, replaced at every call.
    static const Sprite* Load(const std::string& name);
};

}  // namespace tv
