/*
 * Turns the main camera's view into batched quads. Draw picks the destination, a render texture, a
 * pixelation pass or the screen, and builds a WorldView for that destination's size. Submit then
 * gathers quads from renderers, tile layers and particle bursts into one shared DrawList and emits
 * them to the batcher. The list is static and cleared at both ends of Submit, so Submit must not
 * be entered again while it runs.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/render/DrawBatcher.h"
#include "engine/render/Pixelator.h"
#include "engine/render/RenderDevice.h"
#include "engine/world/Camera.h"
#include "engine/world/DrawList.h"
#include "engine/world/DynamicPicture.h"
#include "engine/world/ParticleBurst.h"
#include "engine/world/RenderTexture.h"
#include "engine/world/Renderer.h"
#include "engine/world/TileLayer.h"
#include "engine/world/WorldView.h"

namespace tv {

DrawList& WorldRenderer::List() {
    static DrawList list;  // kept: its buffers grow once and are reused every frame
    return list;
}

WorldView WorldRenderer::ViewOf(const Camera& camera, IntSize output, TextRenderer* text) {
    WorldView view;
    view.output = output;
    view.text = text;
    view.textGeneration = Assets::TextGeneration();
    const Vec3 at = camera.gameObject()->Position();
    // A zero, negative or NaN size falls back to a tiny positive one, since pixelsPerUnit divides
    // by it.
    const float halfH = camera.orthographicSize > 0 ? camera.orthographicSize : 1e-6f;
    const float aspect = output.h > 0 ? float(output.w) / float(output.h) : 1.0f;
    // With size 5 and a 1920 x 1080 output, the rectangle is about 17.78 x 10 units around the
    // camera and pixelsPerUnit is 1080 / 10 = 108.
    view.visible = {at.x - halfH * aspect, at.y - halfH, 2 * halfH * aspect, 2 * halfH};
    view.pixelsPerUnit = float(output.h) / (2 * halfH);
    return view;
}

WorldRenderer::Stats WorldRenderer::Submit(const Camera& camera, IntSize output,
                                           DrawBatcher& batcher, TextRenderer* text) {
    return Submit(ViewOf(camera, output, text), batcher);
}

WorldRenderer::Stats WorldRenderer::Submit(const WorldView& view, DrawBatcher& batcher) {
    DrawList& list = List();
    list.Clear();
    Stats stats;
    for (const Renderer* r : Renderer::Registered())
        if (r->IsShown() && r->Submit(view, list)) ++stats.renderers;
    for (const TileLayer* layer : TileLayer::Active())
        if (layer->IsEnabled() && layer->gameObject()->ActiveInHierarchy())
            stats.renderers += layer->Submit(view, list);
    for (const ParticleBurst* burst : ParticleBurst::Active())
        if (burst->Submit(view, list)) ++stats.renderers;
    // Read before the Clear below empties the list.
    stats.quads = list.Size();
    list.Emit(batcher);
    list.Clear();
    return stats;
}

WorldRenderer::Stats WorldRenderer::Draw(RenderDevice& device, DrawBatcher& batcher) {
    // Runs before the camera check, so changed pictures are uploaded even in a frame without a
    // camera.
    DynamicPicture::UploadAll(device);
    Camera* camera = Camera::Main();
    if (!camera) return {};
    // Assets' text renderer belongs to the device Assets is bound to; on another device the
    // pointer stays null.
    TextRenderer* text = Assets::Device() == &device ? Assets::Text() : nullptr;
    batcher.Flush(device);  // whatever was queued before belongs under the world

    RenderTexture* target = camera->targetTexture;
    if (target && target->IsValid()) {
        const TextureId previous = device.CurrentTarget();
        device.SetTarget(target->Texture());
        device.Clear(camera->backgroundColor);
        WorldView view = ViewOf(*camera, target->Size(), text);
        // ViewOf has no device to ask, so each path fills in the white texture itself.
        view.white = device.WhiteTexture();
        const Stats stats = Submit(view, batcher);
        // Must come before the old target is restored, or the queued quads would land there
        // instead of in the texture.
        batcher.Flush(device);
        device.SetTarget(previous);
        return stats;
    }

    const IntSize output = device.OutputSize();
    WorldView view = ViewOf(*camera, output, text);
    view.white = device.WhiteTexture();
    const PixelationPass pass = camera->pixelation.PassFor(output);
    // A pixel size of 1 or less changes nothing, so the world is drawn straight to the output.
    // Otherwise Begin receives the background colour in place of a Clear here, and End must follow
    // Submit.
    if (pass.pixelSize > 1) {
        Pixelator& pixelator = camera->PixelatorFor(device);
        pixelator.Begin(batcher, pass, camera->backgroundColor);
        const Stats stats = Submit(view, batcher);
        pixelator.End(batcher);
        return stats;
    }
    // The screen is shown opaque, as a phone's is: a background's alpha (the editor's is 1/255)
    // must not leak into screenshots or the captures read back from it.
    device.Clear(camera->backgroundColor.WithAlpha(1));
    const Stats stats = Submit(view, batcher);
    batcher.Flush(device);
    return stats;
}

}  // namespace tv
