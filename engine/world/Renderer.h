#pragma once
// Base of everything the world camera draws (sprites, 3-D text). A renderer registers itself
// when its component comes alive and leaves when it is destroyed, so the frame's draw pass walks
// a dense list of renderers instead of the object tree. Renderers adopted by a TileLayer leave
// that list: the layer hands the draw pass only the cells the camera can see.
//
// Draw order: ascending sortingOrder; equal orders keep the order in which the renderers were
// created (a template clone's parts in hierarchy order).
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/DrawStamp.h"

namespace tv {

class DrawList;
class TileLayer;
struct WorldView;

class Renderer : public Component {
    // First, so they pack behind Component's last fields: a board has three renderers a cell.
    bool enabled_ = true;
    bool attached_ = false;  // OnAttach ran and OnDetach has not

public:
    Renderer() : serial_(nextSerial_++) {}
    // A copy (a clone's part) is a new renderer: it registers on its own, outside any layer,
    // and sorts after everything made before it.
    Renderer(const Renderer& o)
        : Component(o),
          enabled_(o.enabled_),
          sortingOrder(o.sortingOrder),
          serial_(nextSerial_++) {}
    ~Renderer() override;

    std::int16_t sortingOrder = 0;  // -32768 to 32767

    // Hidden renderers cost one flag test a frame.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // Enabled and its object active in the hierarchy.
    bool IsShown() const;

    // Appends this renderer's quads to the frame's draw list (it is known to be shown).
    // False when it had nothing in view to draw.
    virtual bool Submit(const WorldView& view, DrawList& list) const = 0;

    void OnAttach() override;
    void OnDetach() override;

    // Every registered renderer that is not in a TileLayer, in no particular order.
    static const std::vector<Renderer*>& Registered() { return registered_; }
    // Compares every registered renderer's public fields (DrawStamp) with the last call: true
    // when one changed, or a renderer came or went. A TileLayer's cells are not in the list;
    // whoever writes their fields marks the frame (Redraw::Mark).
    static bool StampsChanged();
    std::uint64_t DrawStampValue() const final;
    std::uint32_t Serial() const { return serial_; }
    TileLayer* Layer() const { return layer_; }

private:
    friend class TileLayer;
    // Adds the fields this kind of renderer draws from.
    virtual void StampFields(DrawStamp& stamp) const = 0;
    void Register();
    void Unregister();

    static inline std::vector<Renderer*> registered_;
    static inline std::vector<std::uint64_t> stamps_;  // by slot, beside registered_
    static inline bool listChanged_ = false;
    static inline std::uint32_t nextSerial_ = 1;

    std::int32_t slot_ = -1;  // index in registered_ or in the layer's slots
    std::uint32_t serial_ = 0;
    TileLayer* layer_ = nullptr;
};

}  // namespace tv
