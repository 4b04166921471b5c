/*
 * Turns a saved drawing's file back into a sprite, from name check through path, bytes and decoded
 * bitmap to a sprite under one fixed name. Whichever step fails gives null, and the preview panel
 * then keeps the tile's small copy.
 */
#include "creation/CustomArtPicture.h"

#include <span>

#include "common/LevelKeys.h"
#include "common/LevelKind.h"
#include "engine/assets/Assets.h"
#include "platform/DataDir.h"
#include "platform/ImageCodec.h"

namespace tv {

const Sprite* CustomArtPicture::Load(const std::string& name) {
    if (name.empty() || !LevelKind(name).IsCustom()) return nullptr;
    const std::string path = DataDir::Path(LevelKeys::CustomArtFile(name));
    if (!DataDir::FileExists(path)) return nullptr;
    auto bytes = DataDir::ReadAllBytes(path);
    if (!bytes) return nullptr;
    auto image = Decode(std::span<const std::uint8_t>(bytes->data(), bytes->size()));
    if (!image || image->Empty()) return nullptr;
    // Widening each factor to size_t first keeps the byte count from being computed in int.
    const size_t size = size_t(image->Width()) * size_t(image->Height()) * Bitmap::kChannels;
    return Assets::SpriteFromImage(kSpriteName, image->Width(), image->Height(),
                                   std::span<const std::uint8_t>(image->Data(), size));
}

}  // namespace tv
