/*
 * Loads pictures by name and keeps what it made of them, so that a later request is answered from
 * a map. A sprite from a file passes through three stages, each with its own map: Picture decodes
 * the file, Texture copies the pixels to the render device, and RegisterSprite stores the sprite
 * that names the texture. The maps, the root folder and the bound device and audio live in one
 * shared State. Binding another device or calling Clear empties the maps, and with them ends the
 * life of the pointers handed out from there.
 */
#include "engine/assets/Assets.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/PictureFile.h"
#include "engine/assets/ShapeSprites.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/TextRenderer.h"
#include "platform/Log.h"

namespace tv {
namespace {

// The device and the audio are borrowed: nothing here deletes them. The text renderer is owned,
// and is built on the bound device.
struct State {
    std::string root;
    RenderDevice* device = nullptr;
    AudioSystem* audio = nullptr;
    std::unique_ptr<TextRenderer> text;
    std::map<std::string, TextureId, std::less<>> textures;       // from files
    // Picture hands out pointers into this map; a std::map does not move its entries when others
    // are added, so they hold until ForgetAll.
    std::map<std::string, PixelBuffer, std::less<>> pictures;     // from files
    std::map<std::string, TextureId, std::less<>> imageTextures;  // from SpriteFromImage
    // unique_ptr: the sprites' addresses are handed out and must not move.
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    // Sprites of forgotten names: their addresses were handed out, so they live on (showing
    // nothing) until everything goes.
    std::vector<std::unique_ptr<Sprite>> forgotten;
    // Names already warned about. SetRoot clears it, so a name missing from the new folder too is
    // reported again.
    std::set<std::string, std::less<>> warned;
    TextureId shapes;
    // Goes up when the text renderer is destroyed and again when one is made, so a changed number
    // tells a holder that its renderer is gone. Clear with a device bound adds 2.
    unsigned textGeneration = 0;
    bool shapesRegistered = false;
};

State& S() {
    static State state;
    return state;
}

void WarnOnce(std::string_view name, const std::string& line) {
    State& s = S();
    if (s.warned.find(name) != s.warned.end()) return;
    s.warned.emplace(name);
    Log::Warning(line);
}

void DestroyDeviceObjects() {
    State& s = S();
    if (s.text) ++s.textGeneration;
    // The text renderer goes while the device it was built on is still bound.
    s.text.reset();
    if (!s.device) return;
    for (auto& [name, id] : s.textures) s.device->DestroyTexture(id);
    for (auto& [name, id] : s.imageTextures) s.device->DestroyTexture(id);
    s.device->DestroyTexture(s.shapes);
    s.textures.clear();
    s.imageTextures.clear();
    s.shapes = {};
}

// The shape sprites exist with or without a device; the device adds their texture.
void EnsureShapes() {
    State& s = S();
    // Without a device the shapes are registered with no texture. Once the texture is made, the
    // flag drops so that the loop below writes its id into every shape sprite.
    if (s.device && !s.shapes) {
        s.shapes = s.device->CreateTexture(ShapeSprites::kWidth, ShapeSprites::kHeight,
                                           ShapeSprites::GeneratePixels(), Filter::Linear);
        s.shapesRegistered = false;
    }
    if (s.shapesRegistered) return;
    s.shapesRegistered = true;
    for (const ShapeSprites::Entry& e : ShapeSprites::Entries()) {
        Sprite sprite;
        sprite.name = std::string(e.name);
        sprite.texture = s.shapes;
        sprite.uv = ShapeSprites::CellUv(e.cell);
        sprite.pixelSize = {ShapeSprites::kSide, ShapeSprites::kSide};
        // As many pixels per unit as the cell has on a side, so a shape measures one unit by one.
        sprite.pixelsPerUnit = float(ShapeSprites::kSide);
        Assets::RegisterSprite(e.name, sprite);
    }
}

void MakeText() {
    State& s = S();
    s.text = std::make_unique<TextRenderer>(*s.device);
    s.text->SetAssetFolder(s.root);
    ++s.textGeneration;
}

// Destroys what the bound device holds for us and forgets every entry.
void ForgetAll() {
    State& s = S();
    DestroyDeviceObjects();
    s.pictures.clear();
    // Frees the sprites themselves: a Sprite pointer kept from before must be asked for anew.
    s.sprites.clear();
    s.forgotten.clear();
    s.warned.clear();
    s.shapesRegistered = false;
}

bool IsShapeName(std::string_view name) {
    for (const ShapeSprites::Entry& e : ShapeSprites::Entries())
        if (e.name == name) return true;
    return false;
}

}  // namespace

void Assets::SetRoot(std::string root) {
    State& s = S();
    s.root = std::move(root);
    // Only the warnings are reset. Pictures, textures and sprites already loaded stay under their
    // names, so the new folder counts for names not loaded yet.
    s.warned.clear();
    if (s.text) s.text->SetAssetFolder(s.root);
    if (s.audio) s.audio->SetSoundFolder(s.root + "/sounds");
}

const std::string& Assets::Root() {
    return S().root;
}

void Assets::Bind(RenderDevice* device) {
    State& s = S();
    if (device == s.device) return;
    // Must run before the pointer changes, because the textures are destroyed on the device that
    // made them. The old device therefore has to be alive when another one, or null, is bound.
    ForgetAll();
    s.device = device;
    if (device) MakeText();
}

RenderDevice* Assets::Device() {
    return S().device;
}

TextRenderer* Assets::Text() {
    return S().text.get();
}

unsigned Assets::TextGeneration() {
    return S().textGeneration;
}

void Assets::BindAudio(AudioSystem* audio) {
    State& s = S();
    s.audio = audio;
    // SetRoot passes the folder on as well, so the two calls may come in either order.
    if (audio) audio->SetSoundFolder(s.root + "/sounds");
}

AudioSystem* Assets::Audio() {
    return S().audio;
}

void Assets::Clear() {
    ForgetAll();
    if (S().device) MakeText();
}

const PixelBuffer* Assets::Picture(std::string_view name) {
    State& s = S();
    if (auto it = s.pictures.find(name); it != s.pictures.end()) return &it->second;
    // Names carry no extension: with the root "assets", "levels/Level1" is read from
    // "assets/levels/Level1.png". A failure is not stored, so each later call tries the file
    // again, though it is logged once.
    Result<PixelBuffer> loaded =
        PictureFile::Load(AssetFiles::Join(s.root, std::string(name) + ".png"));
    if (!loaded) {
        WarnOnce(name, "Asset not found: " + std::string(name) + " (" + loaded.error() + ")");
        return nullptr;
    }
    return &s.pictures.emplace(std::string(name), std::move(loaded).value()).first->second;
}

TextureId Assets::Texture(std::string_view name) {
    State& s = S();
    if (auto it = s.textures.find(name); it != s.textures.end()) return it->second;
    const PixelBuffer* picture = Picture(name);
    if (!picture) return {};
    if (!s.device) {
        WarnOnce("<device>", "Assets: no render device bound; textures are not made");
        return {};
    }
    const TextureId id =
        s.device->CreateTexture(picture->width, picture->height, picture->rgba, Filter::Nearest);
    // Only a texture that was made is remembered; after a failure the next call tries again.
    if (id) s.textures.emplace(std::string(name), id);
    return id;
}

const Sprite* Assets::Sprite(std::string_view name) {
    State& s = S();
    // Shapes come first, so that their generated sprites are in the map before the lookup and no
    // file is sought for them.
    if (IsShapeName(name)) EnsureShapes();
    if (auto it = s.sprites.find(name); it != s.sprites.end()) return it->second.get();
    const PixelBuffer* picture = Picture(name);
    if (!picture) return &InvalidSprite();
    tv::Sprite sprite;
    sprite.name = std::string(name);
    // Empty when no device is bound, and the sprite is stored like that. Binding a device empties
    // the map, so the next request builds it again with a texture.
    sprite.texture = Texture(name);
    sprite.pixelSize = {picture->width, picture->height};
    return RegisterSprite(name, sprite);
}

const Sprite* Assets::Find(std::string_view name) {
    State& s = S();
    // Loads nothing and does not set up the shapes: a name not registered so far gives null, where
    // Sprite would give InvalidSprite.
    auto it = s.sprites.find(name);
    return it == s.sprites.end() ? nullptr : it->second.get();
}

const Sprite& Assets::InvalidSprite() {
    static const tv::Sprite invalid{};
    return invalid;
}

const Sprite* Assets::RegisterSprite(std::string_view name, const tv::Sprite& sprite) {
    State& s = S();
    auto it = s.sprites.find(name);
    if (it == s.sprites.end())
        it = s.sprites.emplace(std::string(name), std::make_unique<tv::Sprite>()).first;
    *it->second = sprite;
    it->second->name = std::string(name);
    return it->second.get();
}

const Sprite* Assets::SpriteFromImage(std::string_view name, int width, int height,
                                      std::span<const std::uint8_t> rgba, Filter filter,
                                      float pixelsPerUnit) {
    State& s = S();
    // Four bytes per pixel: 2x3 needs exactly 24. The sides are widened before multiplying, so the
    // product is not computed in int.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        Log::Warning("Assets: picture " + std::string(name) + " has " +
                     std::to_string(rgba.size()) + " bytes for " + std::to_string(width) + "x" +
                     std::to_string(height));
        return &InvalidSprite();
    }
    TextureId id;
    if (s.device) {
        auto old = s.imageTextures.find(name);
        if (old != s.imageTextures.end() &&
            s.device->TextureSize(old->second) == IntSize{width, height} &&
            s.device->UpdateTexture(old->second, {0, 0, width, height}, rgba)) {
            // Same size: the pixels change in place, so copies of the sprite made earlier (a
            // button's picture cloned into another list) show the new picture too.
            s.device->SetTextureFilter(old->second, filter);
            id = old->second;
        } else {
            // Another size, a refused update or a new name needs a texture of its own. It takes
            // over the name's entry, and RegisterSprite below puts its id into the stored sprite.
            id = s.device->CreateTexture(width, height, rgba, filter);
            if (old != s.imageTextures.end()) {
                s.device->DestroyTexture(old->second);
                old->second = id;
            } else {
                s.imageTextures.emplace(std::string(name), id);
            }
        }
    }
    tv::Sprite sprite;
    sprite.texture = id;
    sprite.pixelSize = {width, height};
    // Zero or less falls back to 100, which makes a picture 50 pixels wide half a unit wide.
    sprite.pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return RegisterSprite(name, sprite);
}

void Assets::Forget(std::string_view name) {
    State& s = S();
    // Only textures from SpriteFromImage are destroyed here. What Picture and Texture loaded from
    // a file stays, so asking Sprite for that name again needs no new read.
    if (auto t = s.imageTextures.find(name); t != s.imageTextures.end()) {
        if (s.device) s.device->DestroyTexture(t->second);
        s.imageTextures.erase(t);
    }
    if (auto it = s.sprites.find(name); it != s.sprites.end()) {
        // Holders of the old pointer must not draw with a destroyed texture. Registering the name
        // again makes a new object and leaves this one empty.
        it->second->texture = {};
        s.forgotten.push_back(std::move(it->second));
        s.sprites.erase(it);
    }
}

ClipId Assets::Clip(std::string_view name) {
    AudioSystem* audio = S().audio;
    // Without audio the caller gets an empty id instead of an error, which lets the game run
    // silent.
    return audio ? audio->LoadClip(name) : ClipId{};
}

}  // namespace tv
