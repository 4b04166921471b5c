#pragma once
// One cell of the pixel editor. Its look is its state: an empty cell is white at scale 0.95, a
// painted cell has the paint colour at scale 1 (so a white painted cell still differs from an
// empty one). The cell is a lean object: its own sprite renderer, drawn by the grid's
// TileLayer, and this behaviour, which takes no per-frame step; DrawManager finds the cell under
// the pointer and hands it the press, the release and the enter.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace tv {

class SpriteRenderer;

class DrawPixel : public BehaviourT<DrawPixel> {
public:
    static constexpr float kEmptyScale = 0.95f;
    static constexpr float kFxAlpha = 0.8f;
    static constexpr float kFxLifetime = 0.5f;
    static constexpr float kSoundVolume = 0.3f;

    bool _isFilled = false;

    DrawPixel() { SetReceivesUpdate(false); }

    // Flag, colour and scale; painting marks the drawing as unsaved, erasing does not.
    void Paint(Color color);
    void Erase();
    Color SpriteColor() const;
    float Scale() const;

    // The fill sequence: every cell of the open grid that looks like this one, connected or
    // not, is collected into the editor's shared list now and painted at the end of the frame.
    void FillColor();
    // The paint burst (unless "Effects" is off) and the cell's fill sound, once per cell
    // (unless "SFX" is off).
    void ShowFX();

    // Pointer events, delivered by DrawManager.
    void OnPress();
    void OnRelease(bool overInterface, Vec2 releasePosition);
    void OnEnter();

private:
    friend class DrawManager;
    bool queued_ = false;  // in the fill's shared list
    SpriteRenderer* Face() const;
    void Apply();  // the chosen tool's action on this cell (the editor exists)
    Task PaintCollected();
};

}  // namespace tv
