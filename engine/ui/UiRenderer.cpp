/*
 * Turns each root canvas into batcher quads by a depth-first walk that hands a painter state down
 * by value, so the tint or clip of one subtree never reaches its siblings. The static entry points
 * forward to the most recently made renderer. Transform rects count y from the bottom and clips
 * count it from the top, so the walk converts wherever the two meet. Gray copies live in a map
 * keyed by the source's index and generation, which the non-overlay pass sweeps before it draws.
 */
#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Grayscale.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/MaskCulling.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFonts.h"
#include "platform/Log.h"

namespace tv {

UiRenderer::UiRenderer(RenderDevice& device, TextRenderer& text)
    : device_(device), text_(text), shapes_(device) {
    // A renderer made while another lives takes over both the instance and the fonts; the older
    // one's destructor then leaves them alone.
    instance_ = this;
    UiFonts::Use(&text_.Fonts());
}

UiRenderer::~UiRenderer() {
    // The device is held by reference and used here, so it must outlive this renderer.
    for (auto& [key, copy] : gray_) device_.DestroyTexture(copy);
    if (instance_ == this) {
        instance_ = nullptr;
        UiFonts::Use(nullptr);
    }
}

void UiRenderer::Draw(DrawBatcher& batcher) {
    if (instance_) {
        instance_->DrawAll(batcher);
        return;
    }
    static bool warned = false;
    if (!warned) Log::Warning("UI not drawn: no UiRenderer");
    warned = true;
}

void UiRenderer::DrawOverlays(DrawBatcher& batcher) {
    if (instance_) instance_->DrawAll(batcher, true);
}

void UiRenderer::DrawAll(DrawBatcher& batcher, bool overlays) {
    if (!overlays) DropDeadCopies();
    static std::vector<Canvas*> canvases;  // main thread only
    Canvas::RootCanvases(canvases);
    for (Canvas* canvas : canvases)
        if (canvas->systemOverlay == overlays && canvas->gameObject()->ActiveInHierarchy())
            DrawCanvas(batcher, *canvas);
}

void UiRenderer::DrawCanvas(DrawBatcher& batcher, Canvas& canvas) {
    // Canvases map onto Screen's pixels; the batcher wants them from the top.
    UiPainter painter(*this, batcher, float(Screen::Height()));
    UiPainter::State root;
    root.canvasScale = canvas.scaleFactor();
    DrawTree(painter, canvas.gameObject(), root, false);
}

void UiRenderer::DrawTree(UiPainter& painter, GameObject* obj, const UiPainter::State& parent,
                          bool cullable) {
    // The object's own flag is enough: the walk came down through active parents, and DrawAll has
    // checked everything above the canvas.
    if (!obj->ActiveSelf()) return;
    if (cullable && parent.clip) {
        // A list entry far outside its mask: nothing of it can show (MaskCulling.h).
        const Rect& c = *parent.clip;  // top-left origin
        // On a screen 1080 high, a clip at y 100 with height 200 ends at 300 and so starts at 780
        // from the bottom.
        const Rect clip{c.x, float(Screen::Height()) - c.yMax(), c.w, c.h};
        if (const auto* rt = obj->GetComponent<RectTransform>();
            rt && MaskCulling::Outside(*rt, clip))
            return;
    }
    UiPainter::State s = parent;
    s.object = obj;
    s.world = obj->WorldMatrix();
    s.grayscale = obj->GetComponent<Grayscale>() != nullptr;
    if (const auto* group = obj->GetComponent<CanvasGroup>()) {
        // Nested groups multiply: 0.5 inside 0.5 paints at 0.25.
        s.tint.a *= group->alpha;
        if (s.tint.a <= 0) return;  // nothing below can show
    }
    if (const auto* control = obj->GetComponent<Selectable>()) {
        const Color t = control->StateTint();
        s.tint = {s.tint.r * t.r, s.tint.g * t.g, s.tint.b * t.b, s.tint.a * t.a};
    }
    // The clip narrows before the object's own graphic paints, so a mask cuts that graphic too. A
    // nested mask can only shrink the area it inherits, and an empty result ends the subtree.
    if (obj->GetComponent<RectMask>()) {
        if (const auto* rt = obj->GetComponent<RectTransform>()) {
            const Rect r = rt->ScreenRect();
            Rect clip{r.x, float(Screen::Height()) - r.yMax(), r.w, r.h};  // top-left origin
            if (s.clip) clip = Rect::Intersect(*s.clip, clip);
            if (clip.w <= 0 || clip.h <= 0) return;
            s.clip = clip;
        }
    }
    if (auto* graphic = obj->GetComponent<Graphic>()) {
        // One painter serves the whole walk and still holds the last painted object's state, so it
        // is set anew before each Paint.
        painter.CurrentState() = s;
        graphic->Paint(painter);
    }
    // The effect covers this object's own graphic only; a child turns gray through its own
    // component.
    s.grayscale = false;
    const bool cull = s.clip && MaskCulling::CullsChildren(*obj);
    if (cull && DrawNearEntries(painter, *obj, s)) return;
    const auto& children = obj->Children();
    for (std::size_t i = 0; i < children.size(); ++i) DrawTree(painter, children[i], s, cull);
}

bool UiRenderer::DrawNearEntries(UiPainter& painter, GameObject& obj, const UiPainter::State& s) {
    const auto* group = obj.GetComponent<LayoutGroup>();
    const std::vector<RectTransform*>* entries = group ? group->PlacedChildren() : nullptr;
    if (!entries) return false;
    // The entries outside this span would each be found outside the mask (MaskCulling.h), and
    // the ones inside draw in sibling order, as the walk of every child would draw them.
    const Rect& c = *s.clip;  // top-left origin
    const Rect clip{c.x, float(Screen::Height()) - c.yMax(), c.w, c.h};
    const LayoutGroup::Span span = group->ChildrenNear(MaskCulling::LocalArea(obj, clip));
    // The span's end is exclusive. An empty span draws nothing but still returns true, so the
    // caller does not fall back to walking every child.
    const std::size_t end = std::min(span.last, entries->size());
    for (std::size_t i = span.first; i < end; ++i)
        DrawTree(painter, (*entries)[i]->gameObject(), s, true);
    return true;
}

// A cached copy counts only while the device still holds it; otherwise it is made again. When no
// copy can be made the source comes back in colour and nothing is stored, so the next call tries
// again.
TextureId UiRenderer::GrayscaleOf(TextureId source, DrawBatcher& batcher) {
    if (!source) return source;
    const Key key{source.index, source.generation};
    if (auto it = gray_.find(key); it != gray_.end() && device_.IsLive(it->second))
        return it->second;
    const TextureId copy = MakeGray(source, batcher);
    if (copy) gray_[key] = copy;
    return copy ? copy : source;
}

TextureId UiRenderer::MakeGray(TextureId source, DrawBatcher& batcher) {
    const IntSize size = device_.TextureSize(source);
    if (size.w <= 0 || size.h <= 0) return {};
    // Textures cannot be read directly: copy this one into a target and read that back. What
    // is queued so far goes first, into the current target, to keep the drawing order.
    batcher.Flush(device_);
    const TextureId previous = device_.CurrentTarget();
    const TextureId target = device_.CreateRenderTarget(size.w, size.h, Filter::Nearest);
    if (!target || !device_.SetTarget(target)) {
        device_.DestroyTexture(target);
        return {};
    }
    device_.Clear(Color::Clear());
    // Alpha blending over the cleared target would scale colour by alpha: half-transparent white
    // would read back near 128 instead of 255.
    device_.SetTextureBlendMode(source, BlendMode::None);  // copy alpha as it is
    DrawBatcher copy;
    copy.AddRect(source, {0, 0, float(size.w), float(size.h)}, DrawBatcher::kFullUv,
                 Color::White());
    copy.Flush(device_);
    device_.SetTextureBlendMode(source, BlendMode::Alpha);
    // The read must come before the previous target is restored, while the copy's target is still
    // current.
    std::vector<std::uint8_t> pixels = device_.ReadPixels({0, 0, size.w, size.h});
    device_.SetTarget(previous);
    device_.DestroyTexture(target);
    if (pixels.size() != std::size_t(size.w) * size.h * 4) return {};
    ToGray(pixels);
    return device_.CreateTexture(size.w, size.h, pixels, Filter::Nearest);
}

// The weights add up to 1000 and the 500 rounds to nearest, so white stays 255 and pure red
// becomes (76245 + 500) / 1000 = 76. The loop bound leaves out an incomplete last pixel.
void UiRenderer::ToGray(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const int y = (299 * pixels[i] + 587 * pixels[i + 1] + 114 * pixels[i + 2] + 500) / 1000;
        pixels[i] = pixels[i + 1] = pixels[i + 2] = static_cast<std::uint8_t>(y);
    }
}

void UiRenderer::AddGrayscaleFrom(TextureId source, int width, int height,
                                  std::span<const std::uint8_t> rgba) {
    if (!source || width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4)
        return;
    const Key key{source.index, source.generation};
    // The old copy is destroyed before the new one exists, so if creation fails below, the entry
    // has to go as well or the map would name a dead texture.
    if (auto it = gray_.find(key); it != gray_.end()) device_.DestroyTexture(it->second);
    std::vector<std::uint8_t> pixels(rgba.begin(), rgba.end());
    ToGray(pixels);
    const TextureId copy = device_.CreateTexture(width, height, pixels, Filter::Nearest);
    if (copy)
        gray_[key] = copy;
    else
        gray_.erase(key);
}

void UiRenderer::DropDeadCopies() {
    // A copy whose source texture is gone would never be asked for again.
    for (auto it = gray_.begin(); it != gray_.end();) {
        if (!device_.IsLive(TextureId{it->first.index, it->first.generation})) {
            device_.DestroyTexture(it->second);
            // Erasing yields the next entry, so only the other branch advances.
            it = gray_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace tv
