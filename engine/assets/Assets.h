#pragma once
// The registry of textures, sprites, pictures and sound clips, each loaded once and cached by
// name for the program's life. Names are paths under the asset root without the extension:
// "levels/Level1" is <root>/levels/Level1.png. Pixel pictures are made with nearest sampling.
//
// Sprites are handed out as pointers that stay valid until Clear(): registering a name again
// updates that same sprite, so everything showing it follows. An unknown name logs one warning
// and gives the invalid sprite (never null).
//
// Procedural shapes, white and anti-aliased, 64 pixels a side with 64 pixels per unit (one world
// unit, a board cell), all in one texture so a board of mixed shapes batches into one draw call:
//   CellSquare, CellCircle, CellTriangle, CellPolygon (a hexagon) and their *Border outlines
//   (about 5 % of the side thick); Particle (a square), ParticleCircle, ParticleTriangle,
//   ParticlePolygon.
// They exist as soon as the program asks for them; their texture is made when a device is
// bound, so code without a device (logic tests) still gets the same names and sizes.
//
// Setup: SetRoot(<build>/assets), Bind(device), BindAudio(audio). Unbind() before the device is
// destroyed; it destroys every texture made here.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/PixelBuffer.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class RenderDevice;
class TextRenderer;

class Assets {
public:
    static void SetRoot(std::string root);
    static const std::string& Root();
    static void Bind(RenderDevice* device);
    static void Unbind() { Bind(nullptr); }
    static RenderDevice* Device();
    // Fonts and the glyph atlas of the bound device; null without one.
    static TextRenderer* Text();
    // Changes whenever Text() is replaced: glyphs cached from the old one are gone.
    static unsigned TextGeneration();
    static void BindAudio(AudioSystem* audio);
    static AudioSystem* Audio();
    // Forgets every entry (and destroys its textures); sprite pointers handed out die with it.
    static void Clear();

    // The texture of <root>/<name>.png (empty handle, one warning, when it cannot be loaded).
    static TextureId Texture(std::string_view name);
    // The decoded pixels of <root>/<name>.png; null (one warning) when it cannot be loaded.
    static const PixelBuffer* Picture(std::string_view name);
    // A registered sprite, else the whole picture <root>/<name>.png at 100 pixels per unit.
    static const tv::Sprite* Sprite(std::string_view name);
    static const tv::Sprite& InvalidSprite();
    // A sprite registered under this name (by RegisterSprite or SpriteFromImage), or null:
    // nothing is loaded and nothing is logged, so callers can make a run-time picture once.
    static const tv::Sprite* Find(std::string_view name);

    static const tv::Sprite* RegisterSprite(std::string_view name, const tv::Sprite& sprite);
    // A sprite of run-time pixels (a level picture decoded from a file). A later call with the
    // same name replaces the picture: pixels of the same size go into the same texture, so every
    // copy of the sprite shows them; another size makes a new texture and the old one goes.
    static const tv::Sprite* SpriteFromImage(std::string_view name, int width, int height,
                                             std::span<const std::uint8_t> rgba,
                                             Filter filter = Filter::Nearest,
                                             float pixelsPerUnit = 100);
    static const tv::Sprite* SpriteFromImage(std::string_view name, const PixelBuffer& pixels,
                                             Filter filter = Filter::Nearest,
                                             float pixelsPerUnit = 100) {
        return SpriteFromImage(name, pixels.width, pixels.height, pixels.rgba, filter,
                               pixelsPerUnit);
    }

    // Frees a run-time picture (SpriteFromImage) and its texture; Find no longer knows the
    // name, and a later SpriteFromImage makes it anew. Pointers handed out for it stay valid
    // but show nothing: for pictures made again on demand, such as the menu's tiles far from
    // the screen.
    static void Forget(std::string_view name);

    // A clip of <root>/sounds/<name>.wav through the bound AudioSystem (invalid without one).
    static ClipId Clip(std::string_view name);
};

}  // namespace tv
