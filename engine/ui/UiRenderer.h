#pragma once
// Draws every active canvas, in sorting order, through the frame's DrawBatcher after the world
// pass: a walk of each tree in sibling order (later on top) that applies canvas-group alpha,
// control tints, RectMask clips and the grayscale effect, and asks each Graphic to paint.
// The app makes one UiRenderer on its device and text renderer; it also hands the text
// renderer's fonts to the UI's layout (UiFonts).
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawBatcher.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeAtlas.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/PanelSprites.h"
#include "engine/ui/UiPainter.h"

namespace tv {

class Canvas;

class UiRenderer {
public:
    UiRenderer(RenderDevice& device, TextRenderer& text);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static UiRenderer* Instance() { return instance_; }
    // Draws every canvas with the current renderer; logs once and draws nothing without one.
    static void Draw(DrawBatcher& batcher);
    // The canvases marked systemOverlay, which Draw leaves out.
    static void DrawOverlays(DrawBatcher& batcher);
    void DrawAll(DrawBatcher& batcher, bool overlays = false);
    void DrawCanvas(DrawBatcher& batcher, Canvas& canvas);

    RenderDevice& Device() { return device_; }
    TextRenderer& Text() { return text_; }
    ShapeAtlas& Shapes() { return shapes_; }
    const Sprite& ShapeSprite(bool circle, float pixelRadius) {
        return circle ? sprites_.Circle(pixelRadius) : sprites_.RoundedRect(pixelRadius);
    }
    // A gray copy of a texture (luminance, alpha kept), made once and kept while the source
    // lives. Pending quads of `batcher` are drawn first when a copy has to be made.
    TextureId GrayscaleOf(TextureId source, DrawBatcher& batcher);
    std::size_t GrayscaleCopyCount() const { return gray_.size(); }
    // Makes the gray copy now from pixels the caller has (width x height RGBA, top row first,
    // the source's own), instead of reading the source back from the device when it is first
    // drawn gray: a read-back stalls the frame, and a long list of gray pictures coming into
    // view asks for many at once.
    void AddGrayscaleFrom(TextureId source, int width, int height,
                          std::span<const std::uint8_t> rgba);

private:
    struct Key {
        std::uint32_t index, generation;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const { return k.index * 31u + k.generation; }
    };
    // cullable: obj is an entry of a layout group below a mask.
    void DrawTree(UiPainter& painter, GameObject* obj, const UiPainter::State& parent,
                  bool cullable);
    // The entries of a layout group below a mask (s.clip) that can show, drawn without a
    // walk of every entry when the group can tell them; false: walk them all.
    bool DrawNearEntries(UiPainter& painter, GameObject& obj, const UiPainter::State& s);
    TextureId MakeGray(TextureId source, DrawBatcher& batcher);
    // Luminance in place (alpha kept), the one rule both ways of making a copy use.
    static void ToGray(std::vector<std::uint8_t>& rgba);
    void DropDeadCopies();

    static inline UiRenderer* instance_ = nullptr;
    RenderDevice& device_;
    TextRenderer& text_;
    ShapeAtlas shapes_;
    PanelSprites sprites_{shapes_};
    std::unordered_map<Key, TextureId, KeyHash> gray_;
};

}  // namespace tv
