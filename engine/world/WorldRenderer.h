#pragma once
// Draws the main camera's view of the world: uploads changed DynamicPictures, clears to the
// camera's background (into its target texture, or the screen through its pixelation pass),
// then every shown SpriteRenderer, TextMesh and ParticleBurst in sorting order, culled to the
// camera's rectangle. Renderers come from dense registries (and TileLayers for big grids), not
// from a walk of the object tree, and the quads go out as one draw call per run of a texture.
//
// Text needs the TextRenderer of Assets (bound with the device); without it labels are skipped.
// The engine's draw step calls Draw, then draws the UI over it.
#include <cstddef>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace tv {

class Camera;
class DrawBatcher;
class DrawList;
class RenderDevice;
class TextRenderer;
struct WorldView;

class WorldRenderer {
public:
    struct Stats {
        std::size_t quads = 0;      // quads handed to the batcher
        std::size_t renderers = 0;  // renderers that were shown and in view
    };

    // Renders the main camera's view and flushes it to the device. Nothing but the device's
    // own clear without a camera.
    static Stats Draw(RenderDevice& device, DrawBatcher& batcher);
    // The part of Draw that needs no device: the view's quads, in draw order, added to the
    // batcher (not flushed). Benchmarks and tests call it with a recording sink.
    static Stats Submit(const Camera& camera, IntSize output, DrawBatcher& batcher,
                        TextRenderer* text = nullptr);
    static Stats Submit(const WorldView& view, DrawBatcher& batcher);
    static WorldView ViewOf(const Camera& camera, IntSize output, TextRenderer* text);

private:
    static DrawList& List();
};

}  // namespace tv
